#include "ui/side/form2.h"

#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/picture_box.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"
#include "ui/platform/look/widget_colors.h"
#include "ui/platform/widgets/widget_kit.h"

#include <QPushButton>

namespace {

// The heart's box: its top and height never change; its left edge slides
// right in steps while the right edge stays put.
constexpr int kHeartLeft = 4920;
constexpr int kHeartTop = 840;
constexpr int kHeartHeight = 480;
constexpr int kHeartDesignedWidth = 480;
constexpr int kHeartResetWidth = 540;
constexpr int kHeartStep = 25;
constexpr int kHeartNarrowest = 15;

constexpr qint16 kFirstColour = 2;
constexpr qint16 kLastColour = 15;

constexpr platform::TwipsRect kClientArea{2010, 2130, 5745, 3090};

// Timer intervals, in milliseconds.
constexpr int kColourStepMs = 1500;
constexpr int kHeartStepMs = 100;
constexpr int kEndAfterMs = 2000;

} // namespace

Form2::Form2(QWidget *owner, platform::ManualClock *clock)
    : QDialog(owner)
    , m_heartLeft(kHeartLeft)
    , m_heartWidth(kHeartDesignedWidth)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(platform::defaultFont());
    platform::setUpFixedWindow(this, QStringLiteral("About: Amberdoor."), assets::kHeart,
                               platform::TitleBarButtons::Close);
    platform::placeClientArea(this, kClientArea);

    // Made from the back of the stacking order to the front, so that the
    // heart shows above the frame. Command1 comes first in the tab order.
    m_command1 = platform::addButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"),
                                     {1920, 2520, 1935, 495}, {});
    connect(m_command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    buildFrame();

    m_picture1 = platform::addPicture(this, QStringLiteral("Picture1"), assets::kHeart,
                                      {kHeartLeft, kHeartTop, kHeartDesignedWidth, kHeartHeight},
                                      {});
    m_picture1->setAccessibleName(QStringLiteral("Sliding heart"));
    platform::setBackColor(m_picture1,
                           platform::systemOrFixedColor(platform::color::kButtonFace));
    placeHeart();

    m_timer1 = new platform::Timer(kColourStepMs, true, this, clock);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &platform::Timer::tick, this, &Form2::Timer1_Timer);
    m_timer2 = new platform::Timer(kHeartStepMs, true, this, clock);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    connect(m_timer2, &platform::Timer::tick, this, &Form2::Timer2_Timer);
    m_timer3 = new platform::Timer(kEndAfterMs, false, this, clock);
    m_timer3->setObjectName(QStringLiteral("Timer3"));
    connect(m_timer3, &platform::Timer::tick, this, &Form2::Timer3_Timer);

    m_command1->setFocus();
    Form_Load();
}

void Form2::Form_Load()
{
    // Every loading starts the colour cycle afresh.
    m_colourIndex = kFirstColour;
}

void Form2::Timer1_Timer()
{
    m_colourIndex = m_colourIndex < kLastColour ? qint16(m_colourIndex + 1) : kFirstColour;
    platform::setBackColor(m_lbl, platform::paletteColor(m_colourIndex));
}

void Form2::Timer2_Timer()
{
    if (m_heartWidth > kHeartNarrowest) {
        m_heartLeft += kHeartStep;
        m_heartWidth -= kHeartStep;
    } else {
        m_heartLeft = kHeartLeft;
        m_heartWidth = kHeartResetWidth;
    }
    placeHeart();
}

void Form2::Timer3_Timer()
{
    // The program ends here; it must not be asked to end a second time.
    m_timer3->setEnabled(false);
    emit programShouldEnd();
}

void Form2::Command1_Click()
{
    close();
}

void Form2::enableEndTimer()
{
    m_timer3->setEnabled(true);
}

bool Form2::endTimerEnabled() const
{
    return m_timer3->isEnabled();
}

void Form2::placeHeart()
{
    // Kept in twips: a 25-twip step is not a whole number of pixels.
    platform::place(m_picture1, {m_heartLeft, kHeartTop, m_heartWidth, kHeartHeight});
}
