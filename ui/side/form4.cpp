#include "ui/side/form4.h"

#include "assets/assets.h"
#include "ui/platform/widgets/reachable.h"
#include "ui/platform/widgets/widget_kit.h"

#include <QGroupBox>
#include <QPushButton>

using namespace platform;

namespace {

// The Logic window's words: the greeting, the rule with its worked example
// for Kamiv and India, and the three tips. Fixed, word for word and space for
// space.
const QString kCaptionWords = QStringLiteral("Rar Izara Vozudor");
const QString kCaption = QString(41, u'.') + kCaptionWords + QString(41, u'.');

const QString kNoteCaption = QString(50, u'-') + QStringLiteral("NOTE") + QString(51, u'-');

const QString kGreeting = QStringLiteral(
    "         Hello, Hope your experience with the 'Amberdoor' remains memorable. Here, I "
    "disclose the logic which generates the LOVE Percentage. This feature was not included in "
    "the earlier versions, but now I have made it available for YOUR interest. So, here goes "
    "the LOGIC:");

const QString kLogic = QStringLiteral(
    "         Once I take the names from you, I generate a string as 'first name' LOVES "
    "'second name'. That is, if the names are Kamiv and India, the generated string is "
    "KamivLovesIndia. Then I pick up, each letter and keep track of its occurence in the "
    "string moving from left to right. The result numbers form a long digit number. In this "
    "case, the generated number is 1 2 1 3 2 1 1  1 1 1 1. This is now reduced to a get a 2 "
    "digit number by adding the first and last numbers, thus reducing it first as, 2 3 2 4 3 1 "
    "then further as,2 3 2 4 3 1, then further as, 3 6 6 and Finally as 96. The percent now is "
    "69%. Sometimes, when I get a double digit number while adding the long digit number, I "
    "add the double digit number and put it in its place. Say,I get 12 when I add the first "
    "and last number. I add 1 and 2 and put 3 it as the first digit of the next "
    "number......Hope you are through. Mail me for any queries: amberdoor@example.org.");

const QString kTip1 = QStringLiteral(
    "1. KamivLovesIndia is different from IndiaLovesKamiv- that is interchanging the names "
    "gives different percentage.");
const QString kTip2 = QStringLiteral("2. Capitals and Smalls do not matter.");
const QString kTip3 = QStringLiteral(
    "3. A person loves himself/herself the maximum.Hence- Love Percentage is 99.");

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
    setUpFixedWindow(this, kCaption, assets::kSmiley, TitleBarButtons::Close);
    placeClientArea(this, {45, 330, 7080, 6330});

    // From the back of the stacking order to the front, which is also the
    // tab order. DONE is the only control that takes the focus.
    const QFont serifBold = makeFont(face::kMsSerif, 8.25, Bold);
    auto *command1 =
        addButton(this, "Command1", "<<<<<<<<<<&DONE>>>>>>>>>>", {2280, 5760, 2415, 495}, {});
    QGroupBox *tips = addFrame(this, "Frame1", "TIPS", {120, 4200, 6855, 1455},
                               {.font = timesFont(9.75, Italic | Underline)});
    addLabel(tips, "Label6", kTip3, {720, 960, 6015, 195}, wrapped(serifBold));
    addLabel(tips, "Label5", kTip2, {720, 720, 2895, 195},
             {.back = color::kButtonFace, .font = timesFont(8.25, Bold), .autoSize = true});
    addLabel(tips, "Label4", kTip1, {720, 240, 5985, 390}, wrapped(serifBold));
    QGroupBox *logicFrame = addFrame(this, "Frame2", "The LOGIC", {120, 1440, 6855, 2655},
                                     {.font = timesFont(9.75, Bold | Underline)});
    m_label2 = addLabel(logicFrame, "Label2", {}, {120, 360, 6615, 2100},
                        wrapped(timesFont(8.25)));
    QGroupBox *note = addFrame(this, "Frame3", kNoteCaption, {120, 240, 6855, 1215},
                               {.font = timesFont(9.75, Bold | Italic)});
    m_label1 = addLabel(note, "Label1", {}, {240, 360, 6540, 780}, wrapped(timesFont(8.25, Bold)));
    connectWhileReachable(command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    // A screen reader reads the ornamented captions as their words alone,
    // not mark by mark.
    setAccessibleName(kCaptionWords);
    command1->setAccessibleName(QStringLiteral("DONE"));
    // Its texts sit in titled frames, which a screen reader passes over as
    // the window opens; it reads the window's description, on one line.
    setAccessibleDescription(QStringList{kGreeting, kLogic, kTip1,
                                         kTip2, kTip3}
                                 .join(u' ')
                                 .simplified());
    note->setAccessibleName(QStringLiteral("NOTE"));

    command1->setFocus();
    Form_Load();
}

void Form4::Form_Load()
{
    m_label1->setCaption(kGreeting);
    m_label2->setCaption(kLogic);
}

void Form4::Command1_Click()
{
    // The example runs while this window is still open, then it closes.
    emit calculationRequested(QStringLiteral("kamiv"), QStringLiteral("india"));
    done(QDialog::Accepted);
}
