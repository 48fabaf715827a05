#include "ui/story/form3.h"

#include "assets/assets.h"
#include "ui/platform/look/widget_colors.h"
#include "ui/platform/widgets/reachable.h"
#include "ui/platform/widgets/taskbar.h"
#include "ui/platform/widgets/widget_kit.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace platform;

namespace {

const QString kCaptionWords = QStringLiteral("Your Zaroro ZareVuvur");
const QString kCaption = kCaptionWords + QStringLiteral(" !!!!!!!!!!!!!!!");
const QString kTreatmentWords = QStringLiteral("Suggested Treatment: Click Here");
const QString kTreatment = kTreatmentWords + QStringLiteral("!!!!!!");

constexpr TwipsRect kClientArea{0, 0, 7230, 5640};
constexpr QColor kTitlePink{255, 192, 255};
constexpr QColor kStoryBlue{192, 192, 255};

// The Starring line grows to the right with the names, over the title band;
// until story() fills it, it keeps its design size.
constexpr TwipsRect kStarring{2520, 480, 45, 195};

// A story label: opaque, in button-text colour, wrapping inside its size.
Look storyLook(const QColor &back, const QFont &font)
{
    return {.back = back, .font = font, .wordWrap = true};
}

void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

Form3::Form3(QWidget *owner)
    : QDialog(owner)
{
    setUpFixedWindow(this, kCaption, assets::kHeart, TitleBarButtons::Close);
    setFont(defaultFont());
    setBackColor(this, Qt::black);
    setFixedSize(kClientArea.pixels().size());
    keepOffTaskbar(this);

    Look titleBand = storyLook(kTitlePink, makeFont(face::kRondalo, 15.75, Bold | Underline));
    titleBand.alignment = Qt::AlignHCenter;
    const Look starring{.back = kTitlePink, .font = defaultFont(), .autoSize = true};
    // The window's black would reach the button through the palette; the
    // button keeps the system's button face instead.
    const Look treatment{.back = color::kButtonFace, .font = timesFont(14.25, Bold | Underline)};

    // Back to front, so each later control lies over the earlier.
    m_lbl = addLabel(this, "lbl", {}, {120, 840, 7005, 3105},
                     storyLook(kStoryBlue, makeFont(face::kComicSansMs, 8.25)));
    // Any word of the story may start or end a row: letters that lean out
    // of their width (j, f) keep clear of the edges.
    m_lbl->setContentsMargins(2, 0, 1, 0);
    addLabel(this, "Label1", "A Zaroro ZareVuvur", {120, 120, 6975, 615}, titleBand);
    m_lbl1 = addLabel(this, "lbl1", {}, {120, 4080, 6975, 855},
                      storyLook(kStoryBlue, makeFont(face::kTwCenMt, 12, Bold | Italic)));
    m_lbl2 = addLabel(this, "lbl2", {}, kStarring, starring);
    auto *command1 = addButton(this, "Command1", kTreatment, {120, 5040, 6975, 495}, treatment);

    // A screen reader reads the captions' words, not their rows of marks.
    setAccessibleName(kCaptionWords);
    command1->setAccessibleName(kTreatmentWords);

    // Made, the Starring line took the size of its empty text.
    place(m_lbl2, kStarring);
    command1->setDefault(true);
    connectWhileReachable(command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    // The button is the only control that takes the focus.
    command1->setFocus();
}

void Form3::story(const QString &nameur, const QString &name1, const QString &adj1,
                  const QString &sex, const QString &name2, const QString &adj4,
                  const QString &place2, const QString &sex1)
{
    m_savednameur = nameur;
    m_savedname1 = name1;
    m_lbl1->setText(
        QStringLiteral("'Hey, you have been infected by a deadly virus and its called LOVEARIA.'"));

    // Bold first: the Starring line sizes itself to its text once, in the
    // font it shows, which for a very long answer takes a while.
    makeBold(m_lbl);
    makeBold(m_lbl2);

    // The crush is named first, the user second.
    m_lbl2->setCaption(QStringLiteral("Starring: ") + name1 + QStringLiteral(" and ") + nameur);
    // The spaces inside the quotes belong to the story: some pieces carry two
    // at the start, some none at the end, and "get to" is followed by the
    // place and a comma with no space after it.
    m_lbl->setText(
        QStringLiteral("One Pleasant Summer Day at your regular hangout you see the most ") + adj1
        + " creature you have ever seen. " + sex1 + " name is " + name1 + " , and every Move "
        + sex + " makes just turns you on more and more. You nudge your best friend " + name2
        + " and say, ' Wow, that has to be the most " + adj1 + " person I have ever seen'.Suddenly, "
        + sex + " looks in your direction and starts walking right towards you!!! " + sex
        + "  says,I noticed you staring at me from over there."
          "I just had to tell you, that I think you are so "
        + adj4 + "  and was wondering if you'd like to go to " + place2
        + " with me and have fun? With a stupid smile on your face you nod your head"
          " and go with "
        + name1 + ". When you finally get to " + place2 + "," + sex
        + " moves closer to you, and gives you the"
          " biggest kiss ever. The two of you are passionately kissing, when you feel"
          " prick on the back of your head. You open your eyes to"
          " find out it's all a dream, but there is a note left next to your bed."
          " and it said:");
}

void Form3::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form3::Command1_Click()
{
    // The calculation, and any message it shows, runs while the story is
    // still on screen; the window closes afterwards in every case.
    emit treatmentRequested(m_savedname1, m_savednameur);
    done(QDialog::Accepted);
}
