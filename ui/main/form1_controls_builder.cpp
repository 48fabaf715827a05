#include "ui/main/form1_controls.h"

#include "assets/assets.h"
#include "ui/main/form1_design.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/one_text.h"
#include "ui/platform/widgets/pictures.h"
#include "ui/platform/look/widget_colors.h"
#include "ui/platform/widgets/widget_kit.h"

#include <QMainWindow>
#include <QMenuBar>

#include <initializer_list>

using namespace platform;

// Each control is made straight into its member of the Form1Controls `c` in
// scope and named after the member, a control array's members after the
// array and their index (Lblval0, Lblval1, ...): the design name is written
// once, and a misspelt one does not compile.
#define FORM1_MAKE(member, add, parent, ...) \
    (c.member = add(parent, QStringLiteral(#member), __VA_ARGS__))
#define FORM1_MAKE_AT(member, index, add, parent, ...) \
    (c.member[index] = add(parent, QStringLiteral(#member) + QString::number(index), __VA_ARGS__))
#define FORM1_NAMED(member, object) \
    (c.member = (object), c.member->setObjectName(QStringLiteral(#member)))

namespace {

Look pinkLabel(Qt::Alignment alignment = Qt::AlignLeft)
{
    return {.back = color::kPink, .alignment = alignment, .autoSize = true};
}

// Under the closed frame: made hidden, and measured lazily as it opens.
Look underFrame(Look look)
{
    look.hidden = true;
    return look;
}

// Without a back colour, the label shows the pink of the frame it is in.
Look blueLabel(std::optional<QColor> back = color::kPink,
               Qt::Alignment alignment = Qt::AlignLeft)
{
    return {.back = back, .fore = Qt::blue, .alignment = alignment, .autoSize = true};
}

// The calculator, from the back of the stacking order to the front.
void createCalculatorArea(Form1Controls &c)
{
    // Made at the size the window's load gives it, so that the heading is
    // measured, and its font loaded, once.
    const Look heading = underFrame({.font = makeFont(face::kFelixTitling,
                                                      form1::kHeadingPoints, Bold),
                                     .alignment = Qt::AlignHCenter,
                                     .autoSize = true});
    const Look clickHere{.font = timesFont(6.75, Bold), .autoSize = true, .hidden = true};
    const Look onPink{.back = color::kPink};
    const Look moodFace{.hidden = true};
    const TwipsRect moodFaceBox{240, 240, 480, 480};
    const Look storyPicture{.back = color::kPink, .autoSize = true};
    Look arrow = storyPicture;
    arrow.hidden = true;
    Look heart = storyPicture;
    heart.toolTip = QStringLiteral("Surprise yourself!!!!!!Click Here......");
    const Look frameHalf{.back = color::kButtonFace,
                         .border = true,
                         .toolTip = QStringLiteral("Knock to open the \"Amberdoor")};
    QWidget *client = c.client;

    // Drawn on the window's own surface, behind every other control; the
    // line runs from x 0 to 4560, both ends included.
    FORM1_MAKE(Line1, addLine, client, {0, 0, 4560 + kTwipsPerPixel, kTwipsPerPixel}, {});
    FORM1_MAKE(lblhead, addLabel, client, "Love Calculator", {1200, 120, 1905, 195}, heading);
    FORM1_MAKE(Label1, addLabel, client, "Person #1:", {120, 720, 780, 195},
               underFrame(pinkLabel()));
    FORM1_MAKE(Label2, addLabel, client, "Person #2:", {3120, 720, 780, 195},
               underFrame(pinkLabel()));
    FORM1_MAKE(lblclk, addLabel<ClickableLabel>, client, "Click Here", {840, 600, 645, 180},
               clickHere);
    // The result's box covers the calculator, behind every other control, so
    // that each digit stands at its place in it.
    FORM1_NAMED(result, new OneText(client));
    place(c.result, {0, 0, form1::kClientWidth, form1::kStartClientHeight});
    c.result->lower();
    FORM1_MAKE_AT(Lblval, 1, addLabel, c.result, {}, {1920, 1920, 45, 195},
                  underFrame(pinkLabel()));
    FORM1_MAKE_AT(Lblval, 0, addLabel, c.result, {}, {2445, 1920, 45, 195},
                  underFrame(pinkLabel(Qt::AlignRight)));
    FORM1_MAKE_AT(Lblval, 2, addLabel, c.result, "%", {2880, 1920, 120, 195},
                  pinkLabel(Qt::AlignRight));
    FORM1_MAKE(Text1, addTextBox, client, {}, {120, 960, 1215, 285}, onPink);
    FORM1_MAKE(Text2, addTextBox, client, {}, {3120, 960, 1215, 285}, onPink);
    FORM1_MAKE(Command1, addButton, client, "CALCULATE!!!", {1560, 1440, 1455, 375},
               {.font = defaultFont(Underline)});
    FORM1_MAKE(Frame1, addFrame, client, {}, {1800, 2400, 975, 735},
               {.back = color::kPink, .toolTip = QStringLiteral("YOUR MOOD!!!!")});
    const std::array<QString, 5> faces = {assets::kFaceAstonished, assets::kFaceSad,
                                          assets::kFaceSmile, assets::kFaceGrin,
                                          assets::kFaceLaugh};
    for (std::size_t i = 0; i < faces.size(); ++i)
        FORM1_MAKE_AT(img, i, addPicture, c.Frame1, faces[i], moodFaceBox, moodFace);
    FORM1_MAKE(Picture4, addPictureButton, client, assets::kArrow, {1560, 600, 480, 495}, arrow);
    FORM1_MAKE(Picture1, addPictureButton, client, assets::kHeart, {2040, 840, 480, 480}, heart);
    FORM1_MAKE(Command3, addButton, client, "MORE>>", {3360, 3000, 1095, 375}, {});
    // The two halves of the gilded frame, over everything.
    FORM1_MAKE_AT(pic, 1, addPictureButton, client, assets::kFrameRight, form1::kRightHalf,
                  frameHalf);
    FORM1_MAKE_AT(pic, 0, addPictureButton, client, assets::kFrameLeft, form1::kLeftHalf,
                  frameHalf);

    // The heart opens the story from the keyboard too; the frame is knocked
    // on with it, the left half holding the focus while it is closed. The
    // arrow, which comes and goes every five seconds, takes no focus: it
    // would drop the focus wherever the keyboard goes next as it hides, and
    // the heart it points at opens the same story.
    for (QAbstractButton *box : {c.Picture1, c.pic[0], c.pic[1]})
        box->setFocusPolicy(Qt::TabFocus);
}

// Made hidden: what is in them is measured lazily, as the window grows to
// show them.
Look lowerFrame(const QFont &font)
{
    return {.back = color::kPink, .font = font, .hidden = true};
}

void createLowerFrames(Form1Controls &c)
{
    const QFont times825 = timesFont(8.25);
    const Look onPink{.back = color::kPink};
    const Look onFrame = blueLabel(std::nullopt);
    // On the button-text colour: normally a black box.
    const Look counter{.back = color::kButtonText,
                       .fore = Qt::red,
                       .font = defaultFont(Bold | Italic),
                       .autoSize = true};
    const Look centred = blueLabel(color::kPink, Qt::AlignHCenter);
    Look storyLink = blueLabel();
    storyLink.font = timesFont(8.25, Bold | Underline);
    Look quoteLine = centred;
    quoteLine.autoSize = false;
    Look author = centred;
    author.font = times825;
    QWidget *client = c.client;

    FORM1_MAKE(Frame2, addFrame, client, "\"LOVE\" in other langauges, worldwide.....",
               {120, 3480, 4455, 855}, lowerFrame(times825));
    FORM1_MAKE(list1, addDropDownList, c.Frame2, {720, 360, 1095, 315}, onPink);
    FORM1_MAKE(lovelbl, addTextBox, c.Frame2, "LOVE", {2400, 360, 975, 285}, onPink);

    FORM1_MAKE(Frame3, addFrame, client, "Counter", {120, 4440, 4455, 735},
               lowerFrame(timesFont(9)));
    FORM1_MAKE(Label5, addLabel, c.Frame3, "Amberdoor has been opened", {360, 360, 2520, 195},
               onFrame);
    FORM1_MAKE(lblcou, addLabel, c.Frame3, "0001", {3000, 360, 525, 195}, counter);
    FORM1_MAKE(Label3, addLabel, c.Frame3, "time(s).", {3600, 360, 495, 195}, onFrame);

    FORM1_MAKE(Frame4, addFrame, client, "LOVE Story", {120, 5280, 4455, 615},
               lowerFrame(times825));
    FORM1_MAKE(Label6, addLabel, c.Frame4, "Experience a Summer Love Story!!!!",
               {495, 240, 2550, 195}, centred);
    FORM1_MAKE(Label7, addLabel<ClickableLabel>, c.Frame4, "Click Here.", {3000, 240, 915, 195},
               storyLink);
    c.Label7->setCursor(Qt::PointingHandCursor);

    FORM1_MAKE(Frame5, addFrame, client, "LOVE Quote", {120, 6000, 4455, 975},
               lowerFrame(times825));
    FORM1_MAKE(lblq, addLabel, c.Frame5, "You are simply the best,", {240, 240, 3855, 255},
               quoteLine);
    FORM1_MAKE(lblq1, addLabel, c.Frame5, "Quiet scinllating from the rest.",
               {120, 480, 4215, 255}, quoteLine);
    FORM1_MAKE(Label4, addLabel, c.Frame5, "-By VELMOR", {3480, 720, 915, 210}, author);
}

void createMenus(QMainWindow *window, Form1Controls &c)
{
    QMenuBar *bar = window->menuBar();
    FORM1_NAMED(mnuopt, bar->addMenu(QStringLiteral("&Options")));
    FORM1_NAMED(mnustory, c.mnuopt->addAction(QStringLiteral("&Zaroro ZareVuvur")));
    FORM1_NAMED(mnucou, c.mnuopt->addAction(QStringLiteral("&Counter")));
    FORM1_NAMED(mnuquo, c.mnuopt->addAction(QStringLiteral("Love &Quote")));
    FORM1_NAMED(mnulog, bar->addAction(QStringLiteral("&Logic")));
    FORM1_NAMED(mnuhelp123, bar->addMenu(QStringLiteral("&Help")));
    FORM1_NAMED(mnuhelp, c.mnuhelp123->addAction(QStringLiteral("&Help")));
    c.mnuhelp123->addSeparator();
    FORM1_NAMED(mnuabout, c.mnuhelp123->addAction(QStringLiteral("&About Amberdoor")));
}

// What assistive technology says about the controls whose text does not say
// it already.
void describeControls(const Form1Controls &c)
{
    c.Text1->setAccessibleName(QStringLiteral("Person #1"));
    c.Text2->setAccessibleName(QStringLiteral("Person #2"));
    c.result->setAccessibleDescription(QStringLiteral("Love percentage"));
    const std::array<const char *, 5> moods = {"Astonished face", "Sad face", "Smiling face",
                                               "Grinning face", "Laughing face"};
    for (std::size_t i = 0; i < moods.size(); ++i)
        c.img[i]->setAccessibleName(QLatin1String(moods[i]));
    // Kept up to date by the calculator.
    c.Frame1->setAccessibleName(QStringLiteral("Your mood"));
    c.Command1->setAccessibleDescription(
        QStringLiteral("Shows the love percentage of the two names"));
    c.Picture1->setAccessibleName(QStringLiteral("Heart: the summer love story"));
    // Its tooltip, without the rows of marks that a screen reader would
    // read one by one.
    c.Picture1->setAccessibleDescription(QStringLiteral("Surprise yourself! Click Here."));
    c.Picture4->setAccessibleName(QStringLiteral("Arrow: the summer love story"));
    c.lblclk->setAccessibleDescription(QStringLiteral("Opens the summer love story"));
    // Its caption types itself out again and again; a screen reader says
    // the whole of it once.
    c.Command3->setAccessibleName(QStringLiteral("MORE>>"));
    c.Command3->setAccessibleDescription(
        QStringLiteral("Shows love in other languages, the counter, the story and the quote"));
    c.pic[0]->setAccessibleName(QStringLiteral("Left half of the frame: knock to open"));
    c.pic[1]->setAccessibleName(QStringLiteral("Right half of the frame: knock to open"));

    c.list1->setAccessibleName(QStringLiteral("Language"));
    // On Linux a list box is named by its chosen entry; the description says
    // what the entries are.
    c.list1->setAccessibleDescription(QStringLiteral("Language of the word for love"));
    c.lovelbl->setAccessibleName(QStringLiteral("LOVE in the chosen language"));
    c.lblcou->setAccessibleDescription(QStringLiteral("Number of times opened"));
    c.Label7->setAccessibleDescription(QStringLiteral("Opens the summer love story"));
    // Captions ending in rows of marks are read as their words.
    c.Frame2->setAccessibleName(QStringLiteral("\"LOVE\" in other langauges, worldwide"));
    c.Label6->setAccessibleName(QStringLiteral("Experience a Summer Love Story"));
}

// The controls that take the focus, in the window's keyboard order.
void setTabOrder(const Form1Controls &c)
{
    const std::initializer_list<QWidget *> order = {
        c.pic[0], c.list1, c.lovelbl, c.pic[1], c.Text1, c.Text2, c.Command1, c.Command3,
        c.Picture1};
    for (auto next = order.begin() + 1; next != order.end(); ++next)
        QWidget::setTabOrder(*(next - 1), *next);
}

} // namespace

Form1Controls createForm1Controls(QMainWindow *window)
{
    Form1Controls c;
    FORM1_NAMED(client, new QWidget(window));
    setBackColor(c.client, color::kPink);
    window->setCentralWidget(c.client);

    createCalculatorArea(c);
    createLowerFrames(c);
    createMenus(window, c);
    setTabOrder(c);
    describeControls(c);
    // The title bar types the caption out again and again, as the MORE>>
    // button does.
    window->setAccessibleName(QStringLiteral("The Amberdoor"));
    return c;
}
