#include "ui/side/form4.h"

#include "assets/assets.h"
#include "ui/platform/widgets/reachable.h"
#include "ui/platform/widgets/widget_kit.h"
#include "ui/side/logic_texts.h"

#include <QGroupBox>
#include <QPushButton>

using namespace platform;

namespace {

constexpr TwipsRect kLogicClientArea{45, 330, 7080, 6330};

// A label that wraps its text at word boundaries, keeps its width and takes
// the height of the wrapped text.
Look wrapped(const QFont &font)
{
    return {.back = color::kButtonFace, .font = font, .autoSize = true, .wordWrap = true};
}

} // namespace

// A window of its own (Qt::Window), not a dialog: Qt then names no owner to
// X11 (WM_TRANSIENT_FOR), for which taskbars leave a window out, and the
// Logic window has its taskbar entry. It stays modal over the main window.
Form4::Form4(QWidget *owner)
    : QDialog(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
    setFont(defaultFont());
    setUpFixedWindow(this, side::logic::kCaption, assets::kSmiley, TitleBarButtons::Close);
    placeClientArea(this, kLogicClientArea);

    // From the back of the stacking order to the front, which is also the
    // tab order. DONE is the only control that takes the focus.
    namespace logic = side::logic;
    const QFont serifBold = makeFont(face::kMsSerif, 8.25, Bold);
    auto *command1 = addButton(this, "Command1", logic::kDone, {2280, 5760, 2415, 495}, {});
    QGroupBox *tips = addFrame(this, "Frame1", "TIPS", {120, 4200, 6855, 1455},
                               {.font = timesFont(9.75, Italic | Underline)});
    addLabel(tips, "Label6", logic::kTip3, {720, 960, 6015, 195}, wrapped(serifBold));
    addLabel(tips, "Label5", logic::kTip2, {720, 720, 2895, 195},
             {.back = color::kButtonFace, .font = timesFont(8.25, Bold), .autoSize = true});
    addLabel(tips, "Label4", logic::kTip1, {720, 240, 5985, 390}, wrapped(serifBold));
    QGroupBox *logicFrame = addFrame(this, "Frame2", "The LOGIC", {120, 1440, 6855, 2655},
                                     {.font = timesFont(9.75, Bold | Underline)});
    m_label2 = addLabel(logicFrame, "Label2", {}, {120, 360, 6615, 2100},
                        wrapped(timesFont(8.25)));
    QGroupBox *note = addFrame(this, "Frame3", logic::kNoteCaption, {120, 240, 6855, 1215},
                               {.font = timesFont(9.75, Bold | Italic)});
    m_label1 = addLabel(note, "Label1", {}, {240, 360, 6540, 780}, wrapped(timesFont(8.25, Bold)));
    connectWhileReachable(command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    // A screen reader reads the ornamented captions as their words alone,
    // not mark by mark.
    setAccessibleName(side::logic::kCaptionWords);
    command1->setAccessibleName(QStringLiteral("DONE"));
    // Its texts sit in titled frames, which a screen reader passes over as
    // the window opens; it reads the window's description, on one line.
    setAccessibleDescription(QStringList{logic::kGreeting, logic::kLogic, logic::kTip1,
                                         logic::kTip2, logic::kTip3}
                                 .join(u' ')
                                 .simplified());
    note->setAccessibleName(QStringLiteral("NOTE"));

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
