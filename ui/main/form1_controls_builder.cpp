#include "ui/main/form1_controls_builder.h"

#include "assets/assets.h"
#include "ui/main/form1_design.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/control_table.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/picture_box.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/widget_colors.h"
#include "ui/platform/widgets/widget_kit.h"

#include <QMainWindow>
#include <QMenuBar>

#include <initializer_list>

using namespace platform;

namespace {

// The main window's labels stand on pink, in the button-text colour, and
// size themselves to their text.
Look pinkLabel(Qt::Alignment alignment = Qt::AlignLeft)
{
    return {.back = color::kPink, .alignment = alignment, .autoSize = true};
}

// Without a back colour, the label shows the pink of the frame it is in.
Look blueLabel(std::optional<quint32> back = color::kPink,
               Qt::Alignment alignment = Qt::AlignLeft)
{
    return {.back = back, .fore = color::kBlue, .alignment = alignment, .autoSize = true};
}

// The calculator, from the back of the stacking order to the front.
std::vector<ControlRow> calculatorRows()
{
    // Made at the size the window's load gives it, so that the heading is
    // measured, and its font loaded, once.
    const Look heading{.font = makeFont(face::kFelixTitling, form1::kHeadingPoints, Bold),
                       .alignment = Qt::AlignHCenter,
                       .autoSize = true};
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

    return {
        // Drawn on the window's own surface, behind every other control; the
        // line runs from x 0 to 4560, both ends included.
        {Kind::Line, "Line1", {}, {0, 0, 4560 + kTwipsPerPixel, kTwipsPerPixel}},
        {Kind::Label, "lblhead", "Love Calculator", {1200, 120, 1905, 195}, heading},
        {Kind::Label, "Label1", "Person #1:", {120, 720, 780, 195}, pinkLabel()},
        {Kind::Label, "Label2", "Person #2:", {3120, 720, 780, 195}, pinkLabel()},
        {Kind::ClickableLabel, "lblclk", "Click Here", {840, 600, 645, 180}, clickHere},
        {Kind::Label, "Lblval1", {}, {1920, 1920, 45, 195}, pinkLabel()},
        {Kind::Label, "Lblval0", {}, {2445, 1920, 45, 195}, pinkLabel(Qt::AlignRight)},
        {Kind::Label, "Lblval2", "%", {2880, 1920, 120, 195}, pinkLabel(Qt::AlignRight)},
        // Windowed controls from here on.
        {Kind::TextBox, "Text1", {}, {120, 960, 1215, 285}, onPink},
        {Kind::TextBox, "Text2", {}, {3120, 960, 1215, 285}, onPink},
        {Kind::Button, "Command1", "CALCULATE!!!", {1560, 1440, 1455, 375},
         {.font = defaultFont(Underline)}},
        {Kind::Frame, "Frame1", {}, {1800, 2400, 975, 735},
         {.back = color::kPink, .toolTip = QStringLiteral("YOUR MOOD!!!!")}, {
            {Kind::Picture, "img0", assets::kFaceAstonished, moodFaceBox, moodFace},
            {Kind::Picture, "img1", assets::kFaceSad, moodFaceBox, moodFace},
            {Kind::Picture, "img2", assets::kFaceSmile, moodFaceBox, moodFace},
            {Kind::Picture, "img3", assets::kFaceGrin, moodFaceBox, moodFace},
            {Kind::Picture, "img4", assets::kFaceLaugh, moodFaceBox, moodFace},
        }},
        {Kind::Picture, "Picture4", assets::kArrow, {1560, 600, 480, 495}, arrow},
        {Kind::Picture, "Picture1", assets::kHeart, {2040, 840, 480, 480}, heart},
        {Kind::Button, "Command3", "MORE>>", {3360, 3000, 1095, 375}},
        // The two halves of the gilded frame, over everything.
        {Kind::Picture, "pic1", assets::kFrameRight, form1::kRightHalf, frameHalf},
        {Kind::Picture, "pic0", assets::kFrameLeft, form1::kLeftHalf, frameHalf},
    };
}

// The frames below the calculator show only when the window grows to show
// them. They are made hidden, so that they and what is in them are measured
// once, in their own fonts, when they first show.
Look lowerFrame(const QFont &font)
{
    return {.back = color::kPink, .font = font, .hidden = true};
}

std::vector<ControlRow> lowerFrameRows()
{
    const QFont times825 = timesFont(8.25);
    const Look onPink{.back = color::kPink};
    const Look onFrame = blueLabel(std::nullopt);
    // On the button-text colour: normally a black box.
    const Look counter{.back = color::kButtonText,
                       .fore = color::kRed,
                       .font = defaultFont(Bold | Italic),
                       .autoSize = true};
    const Look centred = blueLabel(color::kPink, Qt::AlignHCenter);
    Look storyLink = blueLabel();
    storyLink.font = timesFont(8.25, Bold | Underline);
    Look quoteLine = centred;
    quoteLine.autoSize = false;
    Look author = centred;
    author.font = times825;

    return {
        {Kind::Frame, "Frame2", "\"LOVE\" in other langauges, worldwide.....",
         {120, 3480, 4455, 855}, lowerFrame(times825), {
            {Kind::DropDownList, "list1", {}, {720, 360, 1095, 315}, onPink},
            {Kind::TextBox, "lovelbl", "LOVE", {2400, 360, 975, 285}, onPink},
        }},
        {Kind::Frame, "Frame3", "Counter", {120, 4440, 4455, 735}, lowerFrame(timesFont(9)), {
            {Kind::Label, "Label5", "Amberdoor has been opened", {360, 360, 2520, 195}, onFrame},
            {Kind::Label, "lblcou", "0001", {3000, 360, 525, 195}, counter},
            {Kind::Label, "Label3", "time(s).", {3600, 360, 495, 195}, onFrame},
        }},
        {Kind::Frame, "Frame4", "LOVE Story", {120, 5280, 4455, 615}, lowerFrame(times825), {
            {Kind::Label, "Label6", "Experience a Summer Love Story!!!!", {495, 240, 2550, 195},
             centred},
            {Kind::ClickableLabel, "Label7", "Click Here.", {3000, 240, 915, 195}, storyLink},
        }},
        {Kind::Frame, "Frame5", "LOVE Quote", {120, 6000, 4455, 975}, lowerFrame(times825), {
            {Kind::Label, "lblq", "You are simply the best,", {240, 240, 3855, 255}, quoteLine},
            {Kind::Label, "lblq1", "Quiet scinllating from the rest.", {120, 480, 4215, 255},
             quoteLine},
            {Kind::Label, "Label4", "-By VELMOR", {3480, 720, 915, 210}, author},
        }},
    };
}

void createCalculatorArea(Form1Controls &c)
{
    const MadeControls made = addControls(c.client, calculatorRows());
    c.Line1 = made.get<QFrame>("Line1");
    c.lblhead = made.get<Label>("lblhead");
    c.Label1 = made.get<Label>("Label1");
    c.Label2 = made.get<Label>("Label2");
    c.lblclk = made.get<ClickableLabel>("lblclk");
    made.getArray(QStringLiteral("Lblval"), c.Lblval);
    c.Text1 = made.get<QLineEdit>("Text1");
    c.Text2 = made.get<QLineEdit>("Text2");
    c.Command1 = made.get<QPushButton>("Command1");
    c.Frame1 = made.get<QGroupBox>("Frame1");
    made.getArray(QStringLiteral("img"), c.img);
    c.Picture4 = made.get<PictureBox>("Picture4");
    c.Picture1 = made.get<PictureBox>("Picture1");
    c.Command3 = made.get<QPushButton>("Command3");
    made.getArray(QStringLiteral("pic"), c.pic);

    // The heart opens the story from the keyboard too; the frame is knocked
    // on with it, the left half holding the focus while it is closed. The
    // arrow, which comes and goes every five seconds, takes no focus: it
    // would drop the focus wherever the keyboard goes next as it hides, and
    // the heart it points at opens the same story.
    for (PictureBox *box : {c.Picture1, c.pic[0], c.pic[1]})
        box->setKeyboardClickable(true);
}

void createLowerFrameControls(Form1Controls &c)
{
    const MadeControls made = addControls(c.client, lowerFrameRows());
    c.Frame2 = made.get<QGroupBox>("Frame2");
    c.list1 = made.get<QComboBox>("list1");
    c.lovelbl = made.get<QLineEdit>("lovelbl");
    c.Frame3 = made.get<QGroupBox>("Frame3");
    c.Label5 = made.get<Label>("Label5");
    c.lblcou = made.get<Label>("lblcou");
    c.Label3 = made.get<Label>("Label3");
    c.Frame4 = made.get<QGroupBox>("Frame4");
    c.Label6 = made.get<Label>("Label6");
    c.Label7 = made.get<ClickableLabel>("Label7");
    c.Frame5 = made.get<QGroupBox>("Frame5");
    c.lblq = made.get<Label>("lblq");
    c.lblq1 = made.get<Label>("lblq1");
    c.Label4 = made.get<Label>("Label4");

    // In its Times frame, the word for love keeps the window's face.
    c.lovelbl->setFont(defaultFont());
    c.Label7->setCursor(Qt::PointingHandCursor);
}

// The object, named as the design names it.
template<typename Object>
Object *named(Object *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

void createMenus(QMainWindow *window, Form1Controls &c)
{
    QMenuBar *bar = window->menuBar();
    c.mnuopt = named(bar->addMenu(QStringLiteral("&Options")), QStringLiteral("mnuopt"));
    c.mnustory = named(c.mnuopt->addAction(QStringLiteral("&Zaroro ZareVuvur")),
                       QStringLiteral("mnustory"));
    c.mnucou = named(c.mnuopt->addAction(QStringLiteral("&Counter")), QStringLiteral("mnucou"));
    c.mnuquo = named(c.mnuopt->addAction(QStringLiteral("Love &Quote")), QStringLiteral("mnuquo"));
    c.mnulog = named(bar->addAction(QStringLiteral("&Logic")), QStringLiteral("mnulog"));
    c.mnuhelp123 = named(bar->addMenu(QStringLiteral("&Help")), QStringLiteral("mnuhelp123"));
    c.mnuhelp = named(c.mnuhelp123->addAction(QStringLiteral("&Help")), QStringLiteral("mnuhelp"));
    c.mnuhelp123->addSeparator();
    c.mnuabout = named(c.mnuhelp123->addAction(QStringLiteral("&About Amberdoor")),
                       QStringLiteral("mnuabout"));
}

// What assistive technology says about the controls whose text does not say
// it already.
void describeControls(const Form1Controls &c)
{
    c.Text1->setAccessibleName(QStringLiteral("Person #1"));
    c.Text2->setAccessibleName(QStringLiteral("Person #2"));
    c.Lblval[1]->setAccessibleDescription(QStringLiteral("Love percentage, tens digit"));
    c.Lblval[0]->setAccessibleDescription(QStringLiteral("Love percentage, ones digit"));
    c.Lblval[2]->setAccessibleDescription(QStringLiteral("Love percentage sign"));
    const std::array<const char *, 5> moods = {"Astonished face", "Sad face", "Smiling face",
                                               "Grinning face", "Laughing face"};
    for (std::size_t i = 0; i < moods.size(); ++i)
        c.img[i]->setAccessibleName(QLatin1String(moods[i]));
    // The calculator keeps the mood frame's name and description, and the
    // button's description, up to date with the result it shows.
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
}

void describeLowerControls(const Form1Controls &c)
{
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

// Each control in the list takes the focus after the one before it.
void chainTabOrder(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    for (QWidget *next : order) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// The controls that take the focus, in the window's keyboard order; the
// language list and its word come between the two halves of the frame once
// they are made.
void setTabOrder(const Form1Controls &c)
{
    chainTabOrder({c.pic[0], c.pic[1], c.Text1, c.Text2, c.Command1, c.Command3, c.Picture1});
}

void setLowerTabOrder(const Form1Controls &c)
{
    chainTabOrder({c.pic[0], c.list1, c.lovelbl, c.pic[1]});
}

} // namespace

Form1Controls createForm1Controls(QMainWindow *window)
{
    Form1Controls c;
    c.client = new QWidget(window);
    c.client->setObjectName(QStringLiteral("client"));
    setBackColor(c.client, systemOrFixedColor(color::kPink));
    window->setCentralWidget(c.client);

    createCalculatorArea(c);
    createMenus(window, c);
    setTabOrder(c);
    describeControls(c);
    // The title bar types the caption out again and again, as the MORE>>
    // button does.
    window->setAccessibleName(QStringLiteral("The Amberdoor"));

    c.Timer1 = named(new Timer(form1::kSlideIntervalMs, false, window), QStringLiteral("Timer1"));
    c.Timer2 = named(new Timer(form1::kOpeningDelayMs, true, window), QStringLiteral("Timer2"));
    c.Timer3 = named(new Timer(form1::kCaptionIntervalMs, false, window), QStringLiteral("Timer3"));
    return c;
}

void createLowerFrames(Form1Controls &c)
{
    createLowerFrameControls(c);
    setLowerTabOrder(c);
    describeLowerControls(c);
}
