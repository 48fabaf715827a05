#include "ui/side/form4.h"

#include "assets/assets.h"
#include "ui/platform/fonts.h"
#include "ui/platform/label.h"
#include "ui/side/controls.h"
#include "ui/side/logic_texts.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kSerif = QStringLiteral("MS Serif");

// A label that wraps its text at word boundaries, keeps its width and takes
// the height of the wrapped text.
platform::Label *addWrappedLabel(QWidget *frame, const QString &name, side::Twips place,
                                 const QFont &font)
{
    auto *label = side::addLabel(frame, name, place, font);
    label->setWordWrap(true);
    label->setAutoSize(true);
    return label;
}

} // namespace

Form4::Form4(QWidget *owner)
    : QDialog(owner)
{
    using platform::Bold;
    using platform::Italic;
    using platform::Underline;
    namespace logic = side::logic;

    setObjectName(QStringLiteral("Form4"));
    setFont(platform::makeFont(platform::kDefaultFace, platform::kDefaultPoints));
    side::setUpFixedWindow(this, logic::kCaption, assets::kSmiley, {45, 330, 7080, 6330});

    // Made from the back of the stacking order to the front, which is also
    // the tab order. DONE is the only control that takes the focus.
    auto *command1 = side::addButton(this, QStringLiteral("Command1"), logic::kDone,
                                     {2280, 5760, 2415, 495});
    connect(command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    auto *frame1 = side::addFrame(this, QStringLiteral("Frame1"), QStringLiteral("TIPS"),
                                  {120, 4200, 6855, 1455},
                                  platform::makeFont(kTimes, 9.75, Italic | Underline));
    addWrappedLabel(frame1, QStringLiteral("Label6"), {720, 960, 6015, 195},
                    platform::makeFont(kSerif, 8.25, Bold))
        ->setCaption(logic::kTip3);
    auto *label5 = side::addLabel(frame1, QStringLiteral("Label5"), {720, 720, 2895, 195},
                                  platform::makeFont(kTimes, 8.25, Bold));
    label5->setAutoSize(true);
    label5->setCaption(logic::kTip2);
    addWrappedLabel(frame1, QStringLiteral("Label4"), {720, 240, 5985, 390},
                    platform::makeFont(kSerif, 8.25, Bold))
        ->setCaption(logic::kTip1);

    auto *frame2 = side::addFrame(this, QStringLiteral("Frame2"), QStringLiteral("The LOGIC"),
                                  {120, 1440, 6855, 2655},
                                  platform::makeFont(kTimes, 9.75, Bold | Underline));
    m_label2 = addWrappedLabel(frame2, QStringLiteral("Label2"), {120, 360, 6615, 2100},
                               platform::makeFont(kTimes, 8.25));

    auto *frame3 = side::addFrame(this, QStringLiteral("Frame3"), logic::kNoteCaption,
                                  {120, 240, 6855, 1215},
                                  platform::makeFont(kTimes, 9.75, Bold | Italic));
    m_label1 = addWrappedLabel(frame3, QStringLiteral("Label1"), {240, 360, 6540, 780},
                               platform::makeFont(kTimes, 8.25, Bold));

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
