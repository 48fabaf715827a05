#include "ui/side/form2.h"

#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"
#include "ui/platform/look/widget_colors.h"
#include "ui/platform/widgets/reachable.h"
#include "ui/platform/widgets/taskbar.h"
#include "ui/platform/widgets/widget_kit.h"

#include <QGroupBox>
#include <QPushButton>

#include <array>

using namespace platform;

namespace {

// What the window says about the program.
const QString kTitle = QStringLiteral("Amberdoor");
const QString kCredit = QStringLiteral("Made with love, for everyone in love.");
const QString kDistribution = QStringLiteral("Free to share with everyone you love.");
const QString kHomePageLabel = QStringLiteral("HomePage:");
const QString kHomePage = QStringLiteral("amberdoor.example.org");
const QString kHomePageTip =
    QStringLiteral("Amberdoor's home on the web: https://amberdoor.example.org/");
const QString kSecondHomePage = QStringLiteral("www.example.org/amberdoor");
const QString kSecondHomePageTip =
    QStringLiteral("News of new versions: https://www.example.org/amberdoor/");
const QString kQuoteCredit =
    QStringLiteral("LOVE Quote: Excerpts from 'A Saga of LOVE'  -By Velmor");
const QString kContact = QStringLiteral("Say hello: amberdoor@example.org");

// The heart's box: its top and height never change; its left edge slides
// right in steps while the right edge stays put.
constexpr int kHeartLeft = 4920;
constexpr int kHeartTop = 840;
constexpr int kHeartHeight = 480;
constexpr int kHeartDesignedWidth = 480;
constexpr int kHeartResetWidth = 540;
constexpr int kHeartStep = 25;
constexpr int kHeartNarrowest = 15;

// The title's colours in turn: the 16-colour palette from its third entry on.
constexpr std::array kTitleColours = {Qt::darkGreen, Qt::darkCyan, Qt::darkRed, Qt::darkMagenta,
                                      Qt::darkYellow, Qt::lightGray, Qt::darkGray, Qt::blue,
                                      Qt::green, Qt::cyan, Qt::red, Qt::magenta, Qt::yellow,
                                      Qt::white};

Look homePage(const QColor &back, const QString &tip)
{
    return {.back = back,
            .fore = Qt::blue,
            .font = timesFont(9, Bold | Italic | Underline),
            .alignment = Qt::AlignRight,
            .autoSize = true,
            .toolTip = tip};
}

Look homePageLabel(const QColor &back)
{
    return {.back = back, .font = timesFont(9, Bold | Italic), .autoSize = true};
}

} // namespace

Form2::Form2(QWidget *owner)
    : QDialog(owner)
    , m_heartLeft(kHeartLeft)
    , m_heartWidth(kHeartDesignedWidth)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(platform::defaultFont());
    platform::setUpFixedWindow(this, QStringLiteral("About: Amberdoor."), assets::kHeart,
                               platform::TitleBarButtons::Close);
    platform::placeClientArea(this, {2010, 2130, 5745, 3090});
    platform::keepOffTaskbar(this);

    const Look boxed{.back = color::kWindow,
                     .fore = color::kWindowText,
                     .alignment = Qt::AlignHCenter,
                     .autoSize = true,
                     .border = true};
    Look title = boxed;
    title.font = timesFont(9.75, Bold | Italic);
    const Look distribution{
        .font = timesFont(9, Bold), .alignment = Qt::AlignHCenter, .border = true};
    const Look contact{.back = color::kPink,
                       .font = timesFont(11.25, Italic),
                       .alignment = Qt::AlignHCenter,
                       .border = true};
    const Look quoteCredit{
        .back = color::kButtonFace, .font = timesFont(8.25, Bold | Italic), .autoSize = true};

    // From the back of the stacking order to the front, so that each
    // homepage row shows above the bordered box around it and the heart
    // above the frame. Command1 comes first in the tab order.
    auto *command1 = addButton(this, "Command1", "&OK", {1920, 2520, 1935, 495}, {});
    QGroupBox *frame = addFrame(this, "Frame1", "INFORMATION", {120, 120, 5535, 2295},
                                {.font = timesFont(9.75, Bold | Italic)});
    addLabel(frame, "Label2", kCredit, {1800, 240, 3495, 255}, boxed);
    m_lbl = addLabel(frame, "lbl", kTitle, {120, 240, 1500, 270}, title);
    addLabel(frame, "Label3", kDistribution, {120, 600, 4455, 735}, distribution);
    addLabel(frame, "Label4", kContact, {120, 1440, 5265, 615}, contact);
    addLabel(frame, "Label1", kHomePage, {1560, 840, 2565, 225},
             homePage(color::kButtonFace, kHomePageTip));
    addLabel(frame, "Label5", kHomePageLabel, {720, 840, 855, 225},
             homePageLabel(color::kButtonFace));
    addLabel(frame, "Label6", kQuoteCredit, {240, 1080, 4125, 210}, quoteCredit);
    addLine(frame, "Line1", {120, 1080, 4560 - 120, kTwipsPerPixel}, {});
    addLabel(frame, "Label7", kHomePageLabel, {1200, 1800, 855, 225},
             homePageLabel(color::kPink));
    addLabel(frame, "Label8", kSecondHomePage, {2040, 1800, 1755, 225},
             homePage(color::kPink, kSecondHomePageTip));
    m_picture1 = addPicture(this, "Picture1", assets::kHeart,
                            {kHeartLeft, kHeartTop, kHeartDesignedWidth, kHeartHeight},
                            {.back = color::kButtonFace});

    // The title's leaning capital keeps a pixel clear of the line around
    // it. The title takes the size of its text, so it still stands centred.
    m_lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbl->setIndent(1);
    m_lbl->setAutoSize(true);
    connectWhileReachable(command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    m_picture1->setAccessibleName(QStringLiteral("Sliding heart"));
    // Its texts sit in a titled frame, which a screen reader passes over as
    // the window opens; it reads the window's description, in reading order.
    setAccessibleDescription(QStringList{kTitle, kCredit, kDistribution, kHomePageLabel, kHomePage,
                                         kQuoteCredit, kContact, kHomePageLabel, kSecondHomePage}
                                 .join(u' ')
                                 .simplified());
    placeHeart();

    auto *timer1 = new platform::Timer(1500, true, this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    connect(timer1, &platform::Timer::tick, this, &Form2::Timer1_Timer);
    auto *timer2 = new platform::Timer(100, true, this);
    timer2->setObjectName(QStringLiteral("Timer2"));
    connect(timer2, &platform::Timer::tick, this, &Form2::Timer2_Timer);
    m_timer3 = new platform::Timer(2000, false, this);
    m_timer3->setObjectName(QStringLiteral("Timer3"));
    connect(m_timer3, &platform::Timer::tick, this, &Form2::Timer3_Timer);

    command1->setFocus();
    Form_Load();
}

void Form2::Form_Load()
{
    // Every loading starts the colour cycle afresh.
    m_colourIndex = 0;
}

void Form2::Timer1_Timer()
{
    m_colourIndex = (m_colourIndex + 1) % kTitleColours.size();
    platform::setBackColor(m_lbl, kTitleColours.at(m_colourIndex));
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

void Form2::placeHeart()
{
    // Kept in twips: a 25-twip step is not a whole number of pixels.
    platform::place(m_picture1, {m_heartLeft, kHeartTop, m_heartWidth, kHeartHeight});
}
