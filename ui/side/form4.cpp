#include "ui/side/form4.h"

#include "assets/assets.h"
#include "ui/platform/widgets/widget_kit.h"
#include "ui/side/logic_texts.h"

#include <QGroupBox>
#include <QPushButton>

using namespace platform;

namespace {

constexpr TwipsRect kClientArea{45, 330, 7080, 6330};

// A label that wraps its text at word boundaries, keeps its width and takes
// the height of the wrapped text.
Look wrapped(const QFont &font)
{
    return {.back = color::kButtonFace, .font = font, .autoSize = true, .wordWrap = true};
}

} // namespace

Form4::Form4(QWidget *owner)
    : QDialog(owner)
{
    namespace logic = side::logic;

    setObjectName(QStringLiteral("Form4"));
    setFont(defaultFont());
    setUpFixedWindow(this, logic::kCaption, assets::kSmiley, TitleBarButtons::Close);
    placeClientArea(this, kClientArea);

    // Made from the back of the stacking order to the front, which is also
    // the tab order. DONE is the only control that takes the focus.
    auto *command1 = addButton(this, QStringLiteral("Command1"), logic::kDone,
                               {2280, 5760, 2415, 495}, {});
    connect(command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    auto *frame1 = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("TIPS"),
                            {120, 4200, 6855, 1455}, {.font = timesFont(9.75, Italic | Underline)});
    addLabel(frame1, QStringLiteral("Label6"), logic::kTip3, {720, 960, 6015, 195},
             wrapped(makeFont(face::kMsSerif, 8.25, Bold)));
    addLabel(frame1, QStringLiteral("Label5"), logic::kTip2, {720, 720, 2895, 195},
             {.back = color::kButtonFace, .font = timesFont(8.25, Bold), .autoSize = true});
    addLabel(frame1, QStringLiteral("Label4"), logic::kTip1, {720, 240, 5985, 390},
             wrapped(makeFont(face::kMsSerif, 8.25, Bold)));

    auto *frame2 = addFrame(this, QStringLiteral("Frame2"), QStringLiteral("The LOGIC"),
                            {120, 1440, 6855, 2655}, {.font = timesFont(9.75, Bold | Underline)});
    m_label2 = addLabel(frame2, QStringLiteral("Label2"), QString(), {120, 360, 6615, 2100},
                        wrapped(timesFont(8.25)));

    auto *frame3 = addFrame(this, QStringLiteral("Frame3"), logic::kNoteCaption,
                            {120, 240, 6855, 1215}, {.font = timesFont(9.75, Bold | Italic)});
    m_label1 = addLabel(frame3, QStringLiteral("Label1"), QString(), {240, 360, 6540, 780},
                        wrapped(timesFont(8.25, Bold)));

    command1->setFocus();
    Form_Load();
}

void Form4::Form_Load()
{
    m_label1->setCaption(side::logic::kGreeting);
    m_label2->setCaption(side::logic::kLogic);
}

void Form4::Command1_Click()
{
    // The example runs while this window is still open, then it closes.
    emit calculationRequested(QStringLiteral("kamiv"), QStringLiteral("india"));
    done(QDialog::Accepted);
}
