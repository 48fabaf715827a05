#include "ui/side/form4.h"

#include "assets/assets.h"
#include "ui/platform/widgets/control_table.h"
#include "ui/platform/widgets/reachable.h"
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

// From the back of the stacking order to the front, which is also the tab
// order.
std::vector<ControlRow> controls()
{
    namespace logic = side::logic;
    const QFont serifBold = makeFont(face::kMsSerif, 8.25, Bold);

    return {
        {Kind::Button, "Command1", logic::kDone, {2280, 5760, 2415, 495}},
        {Kind::Frame, "Frame1", "TIPS", {120, 4200, 6855, 1455},
         {.font = timesFont(9.75, Italic | Underline)}, {
            {Kind::Label, "Label6", logic::kTip3, {720, 960, 6015, 195}, wrapped(serifBold)},
            {Kind::Label, "Label5", logic::kTip2, {720, 720, 2895, 195},
             {.back = color::kButtonFace, .font = timesFont(8.25, Bold), .autoSize = true}},
            {Kind::Label, "Label4", logic::kTip1, {720, 240, 5985, 390}, wrapped(serifBold)},
        }},
        {Kind::Frame, "Frame2", "The LOGIC", {120, 1440, 6855, 2655},
         {.font = timesFont(9.75, Bold | Underline)}, {
            {Kind::Label, "Label2", {}, {120, 360, 6615, 2100}, wrapped(timesFont(8.25))},
        }},
        {Kind::Frame, "Frame3", logic::kNoteCaption, {120, 240, 6855, 1215},
         {.font = timesFont(9.75, Bold | Italic)}, {
            {Kind::Label, "Label1", {}, {240, 360, 6540, 780}, wrapped(timesFont(8.25, Bold))},
        }},
    };
}

} // namespace

Form4::Form4(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("Form4"));
    setFont(defaultFont());
    setUpFixedWindow(this, side::logic::kCaption, assets::kSmiley, TitleBarButtons::Close);
    placeClientArea(this, kClientArea);

    const MadeControls made = addControls(this, controls());
    m_label1 = made.get<Label>("Label1");
    m_label2 = made.get<Label>("Label2");
    // DONE is the only control that takes the focus.
    auto *command1 = made.get<QPushButton>("Command1");
    connectWhileReachable(command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    // A screen reader reads the ornamented captions as their words alone,
    // not mark by mark.
    setAccessibleName(side::logic::kCaptionWords);
    command1->setAccessibleName(QStringLiteral("DONE"));
    made.get<QGroupBox>("Frame3")->setAccessibleName(QStringLiteral("NOTE"));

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
