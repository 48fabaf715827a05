#include "ui/story/form3.h"

#include "assets/assets.h"
#include "ui/platform/colors.h"
#include "ui/platform/fonts.h"
#include "ui/platform/label.h"
#include "ui/platform/twips.h"
#include "ui/platform/widget_colors.h"
#include "ui/story/story_text.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

namespace {

const QString kCaption = QStringLiteral("Your Zaroro ZareVuvur !!!!!!!!!!!!!!!");
const QString kTitleBand = QStringLiteral("A Zaroro ZareVuvur");
const QString kTreatment = QStringLiteral("Suggested Treatment: Click Here!!!!!!");
const QString kClosingNote =
    QStringLiteral("'Hey, you have been infected by a deadly virus and its called LOVEARIA.'");

constexpr int kClientWidth = 7230;
constexpr int kClientHeight = 5640;
constexpr quint32 kTitlePink = 0x00FFC0FF;
constexpr quint32 kStoryBlue = 0x00FFC0C0;

// A story label: opaque, in button-text colour, wrapping inside its size
// unless it sizes itself to its text.
platform::Label *makeLabel(QWidget *parent, const QString &name, quint32 backColor,
                           const QFont &font)
{
    auto *label = new platform::Label({}, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(true);
    platform::setBackColor(label, platform::systemOrFixedColor(backColor));
    platform::setForeColor(label, platform::systemOrFixedColor(platform::color::kButtonText));
    return label;
}

// The window's black would reach the button through the palette; the button
// keeps the system's own colours instead.
void useSystemButtonColors(QPushButton *button)
{
    const QPalette system = QApplication::palette(button);
    QPalette palette = button->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, system.color(group, role));
    }
    button->setPalette(palette);
}

void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

Form3::Form3(platform::Refocus refocus, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
    , m_refocus(std::move(refocus))
{
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(assets::kHeart));
    setFont(platform::makeFont(platform::kDefaultFace, platform::kDefaultPoints));
    platform::setBackColor(this, platform::systemOrFixedColor(platform::color::kBlack));
    setFixedSize(platform::twipsRect(0, 0, kClientWidth, kClientHeight).size());

    lbl = makeLabel(this, QStringLiteral("lbl"), kStoryBlue,
                    platform::makeFont(QStringLiteral("Comic Sans MS"), 8.25));
    platform::placeInTwips(lbl, 120, 840, 7005, 3105);

    Label1 = makeLabel(this, QStringLiteral("Label1"), kTitlePink,
                       platform::makeFont(QStringLiteral("Rondalo"), 15.75,
                                          platform::Bold | platform::Underline));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setText(kTitleBand);
    platform::placeInTwips(Label1, 120, 120, 6975, 615);

    lbl1 = makeLabel(this, QStringLiteral("lbl1"), kStoryBlue,
                     platform::makeFont(QStringLiteral("Tw Cen MT"), 12,
                                        platform::Bold | platform::Italic));
    platform::placeInTwips(lbl1, 120, 4080, 6975, 855);

    // The Starring line grows to the right with the names, over the title band.
    lbl2 = makeLabel(this, QStringLiteral("lbl2"), kTitlePink, font());
    lbl2->setWordWrap(false);
    lbl2->setAutoSize(true);
    platform::placeInTwips(lbl2, 2520, 480, 45, 195);

    Command1 = new QPushButton(kTreatment, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 14.25,
                                         platform::Bold | platform::Underline));
    useSystemButtonColors(Command1);
    Command1->setDefault(true);
    platform::placeInTwips(Command1, 120, 5040, 6975, 495);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    // The button is the only control that takes the focus.
    Command1->setFocus();
}

void Form3::story(const QString &nameur, const QString &name1, const QString &adj1,
                  const QString &sex, const QString &name2, const QString &adj4,
                  const QString &place2, const QString &sex1)
{
    savednameur = nameur;
    savedname1 = name1;

    const QString storyText = storytext::composeStory({
        .name1 = name1,
        .adj1 = adj1,
        .sex = sex,
        .name2 = name2,
        .adj4 = adj4,
        .place2 = place2,
        .sex1 = sex1,
    });

    lbl1->setText(kClosingNote);

    platform::placeInTwips(Command1, 120, 5040, 6975, 495);
    Command1->setText(kTreatment);

    // Bold first: the Starring line sizes itself to its text once, in the
    // font it shows, which for a very long answer takes a while.
    makeBold(lbl);
    makeBold(lbl2);

    // The crush is named first, the user second.
    lbl2->setCaption(QStringLiteral("Starring: ") + name1 + QStringLiteral(" and ") + nameur);
    lbl->setText(storyText);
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
    if (m_refocus)
        m_refocus(savedname1, savednameur);
    done(QDialog::Accepted);
}
