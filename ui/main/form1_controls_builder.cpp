#include "ui/main/form1_controls_builder.h"

#include "assets/assets.h"
#include "ui/main/form1_design.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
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
Look pinkLabel()
{
    return {.back = color::kPink, .autoSize = true};
}

Look blueLabel(std::optional<quint32> back = color::kPink)
{
    return {.back = back, .fore = color::kBlue, .autoSize = true};
}

void createCalculatorArea(Form1Controls &c)
{
    QWidget *client = c.client;

    // Drawn on the window's own surface, behind every other control; the
    // line runs from x 0 to 4560, both ends included.
    c.Line1 = addLine(client, QStringLiteral("Line1"),
                      {0, 0, 4560 + kTwipsPerPixel, kTwipsPerPixel}, {});

    // Made at the size the window's load gives it, so that the heading is
    // measured, and its font loaded, once.
    Look heading{.font = makeFont(face::kFelixTitling, form1::kHeadingPoints, Bold),
                 .alignment = Qt::AlignHCenter,
                 .autoSize = true};
    c.lblhead = addLabel(client, QStringLiteral("lblhead"), QStringLiteral("Love Calculator"),
                         {1200, 120, 1905, 195}, heading);
    c.Label1 = addLabel(client, QStringLiteral("Label1"), QStringLiteral("Person #1:"),
                        {120, 720, 780, 195}, pinkLabel());
    c.Label2 = addLabel(client, QStringLiteral("Label2"), QStringLiteral("Person #2:"),
                        {3120, 720, 780, 195}, pinkLabel());
    c.lblclk = addLabel<ClickableLabel>(
        client, QStringLiteral("lblclk"), QStringLiteral("Click Here"), {840, 600, 645, 180},
        {.font = timesFont(6.75, Bold), .autoSize = true, .hidden = true});

    Look rightAligned = pinkLabel();
    rightAligned.alignment = Qt::AlignRight;
    c.Lblval[1] = addLabel(client, QStringLiteral("Lblval1"), QString(), {1920, 1920, 45, 195},
                           pinkLabel());
    c.Lblval[0] = addLabel(client, QStringLiteral("Lblval0"), QString(), {2445, 1920, 45, 195},
                           rightAligned);
    c.Lblval[2] = addLabel(client, QStringLiteral("Lblval2"), QStringLiteral("%"),
                           {2880, 1920, 120, 195}, rightAligned);

    // Windowed controls, from the back of the stacking order to the front.
    c.Text1 = addTextBox(client, QStringLiteral("Text1"), QString(), {120, 960, 1215, 285},
                         {.back = color::kPink});
    c.Text2 = addTextBox(client, QStringLiteral("Text2"), QString(), {3120, 960, 1215, 285},
                         {.back = color::kPink});
    c.Command1 = addButton(client, QStringLiteral("Command1"), QStringLiteral("CALCULATE!!!"),
                           {1560, 1440, 1455, 375}, {.font = defaultFont(Underline)});

    c.Frame1 = addFrame(client, QStringLiteral("Frame1"), QString(), {1800, 2400, 975, 735},
                        {.back = color::kPink});
    c.Frame1->setToolTip(QStringLiteral("YOUR MOOD!!!!"));
    const std::array<QString, 5> faces = {assets::kFaceAstonished, assets::kFaceSad,
                                          assets::kFaceSmile, assets::kFaceGrin,
                                          assets::kFaceLaugh};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        c.img[i] = addPicture(c.Frame1, QStringLiteral("img%1").arg(i), faces[i],
                              {240, 240, 480, 480}, {});
        c.img[i]->hide();
    }

    c.Picture4 = addPicture(client, QStringLiteral("Picture4"), assets::kArrow,
                            {1560, 600, 480, 495}, {});
    setBackColor(c.Picture4, systemOrFixedColor(color::kPink));
    c.Picture4->sizeToPicture();
    c.Picture4->setKeyboardClickable(true);
    c.Picture4->hide();

    c.Picture1 = addPicture(client, QStringLiteral("Picture1"), assets::kHeart,
                            {2040, 840, 480, 480}, {});
    setBackColor(c.Picture1, systemOrFixedColor(color::kPink));
    c.Picture1->sizeToPicture();
    c.Picture1->setKeyboardClickable(true);
    c.Picture1->setToolTip(QStringLiteral("Surprise yourself!!!!!!Click Here......"));

    c.Command3 = addButton(client, QStringLiteral("Command3"), QStringLiteral("MORE>>"),
                           {3360, 3000, 1095, 375}, {});

    const QString knock = QStringLiteral("Knock to open the \"Amberdoor");
    c.pic[1] = addPicture(client, QStringLiteral("pic1"), assets::kFrameRight, form1::kRightHalf,
                          {});
    c.pic[0] = addPicture(client, QStringLiteral("pic0"), assets::kFrameLeft, form1::kLeftHalf,
                          {});
    for (PictureBox *half : c.pic) {
        // Knocked on with the keyboard too: the left half holds the focus
        // while the frame is closed.
        half->setKeyboardClickable(true);
        half->setSingleBorder(true);
        setBackColor(half, systemOrFixedColor(color::kButtonFace));
        half->setToolTip(knock);
    }
}

// The frames below the calculator show only when the window grows to show
// them. They are made hidden before they take their fonts, so that they and
// what is in them are measured once, in their own fonts, when they first
// show.
QGroupBox *addLowerFrame(QWidget *client, const QString &name, const QString &caption,
                         const TwipsRect &place, const QFont &font)
{
    QGroupBox *frame = addFrame(client, name, caption, place, {.back = color::kPink});
    frame->hide();
    frame->setFont(font);
    return frame;
}

void buildLowerFrames(Form1Controls &c)
{
    QWidget *client = c.client;
    const QFont times825 = timesFont(8.25);

    c.Frame2 = addLowerFrame(client, QStringLiteral("Frame2"),
                             QStringLiteral("\"LOVE\" in other langauges, worldwide....."),
                             {120, 3480, 4455, 855}, times825);
    c.list1 = new QComboBox(c.Frame2);
    c.list1->setObjectName(QStringLiteral("list1"));
    c.list1->setEditable(false);
    c.list1->setFont(defaultFont());
    place(c.list1, {720, 360, 1095, 315});
    setBackColor(c.list1, systemOrFixedColor(color::kPink));
    c.lovelbl = addTextBox(c.Frame2, QStringLiteral("lovelbl"), QStringLiteral("LOVE"),
                           {2400, 360, 975, 285}, {.back = color::kPink});
    c.lovelbl->setFont(defaultFont());

    c.Frame3 = addLowerFrame(client, QStringLiteral("Frame3"), QStringLiteral("Counter"),
                             {120, 4440, 4455, 735}, timesFont(9));
    c.Label5 = addLabel(c.Frame3, QStringLiteral("Label5"),
                        QStringLiteral("Amberdoor has been opened"), {360, 360, 2520, 195},
                        blueLabel(std::nullopt));
    // On the button-text colour: normally a black box.
    c.lblcou = addLabel(c.Frame3, QStringLiteral("lblcou"), QStringLiteral("0001"),
                        {3000, 360, 525, 195},
                        {.back = color::kButtonText,
                         .fore = color::kRed,
                         .font = defaultFont(Bold | Italic),
                         .autoSize = true});
    c.Label3 = addLabel(c.Frame3, QStringLiteral("Label3"), QStringLiteral("time(s)."),
                        {3600, 360, 495, 195}, blueLabel(std::nullopt));

    c.Frame4 = addLowerFrame(client, QStringLiteral("Frame4"), QStringLiteral("LOVE Story"),
                             {120, 5280, 4455, 615}, times825);
    Look centredBlue = blueLabel();
    centredBlue.alignment = Qt::AlignHCenter;
    c.Label6 = addLabel(c.Frame4, QStringLiteral("Label6"),
                        QStringLiteral("Experience a Summer Love Story!!!!"), {495, 240, 2550, 195},
                        centredBlue);
    Look storyLink = blueLabel();
    storyLink.font = timesFont(8.25, Bold | Underline);
    c.Label7 = addLabel<ClickableLabel>(c.Frame4, QStringLiteral("Label7"),
                                        QStringLiteral("Click Here."), {3000, 240, 915, 195},
                                        storyLink);
    c.Label7->setCursor(Qt::PointingHandCursor);

    c.Frame5 = addLowerFrame(client, QStringLiteral("Frame5"), QStringLiteral("LOVE Quote"),
                             {120, 6000, 4455, 975}, times825);
    Look quoteLine = centredBlue;
    quoteLine.autoSize = false;
    c.lblq = addLabel(c.Frame5, QStringLiteral("lblq"), QStringLiteral("You are simply the best,"),
                      {240, 240, 3855, 255}, quoteLine);
    c.lblq1 = addLabel(c.Frame5, QStringLiteral("lblq1"),
                       QStringLiteral("Quiet scinllating from the rest."), {120, 480, 4215, 255},
                       quoteLine);
    Look author = centredBlue;
    author.font = times825;
    c.Label4 = addLabel(c.Frame5, QStringLiteral("Label4"), QStringLiteral("-By VELMOR"),
                        {3480, 720, 915, 210}, author);
}

void createMenus(QMainWindow *window, Form1Controls &c)
{
    QMenuBar *bar = window->menuBar();
    c.mnuopt = bar->addMenu(QStringLiteral("&Options"));
    c.mnustory = c.mnuopt->addAction(QStringLiteral("&Zaroro ZareVuvur"));
    c.mnucou = c.mnuopt->addAction(QStringLiteral("&Counter"));
    c.mnuquo = c.mnuopt->addAction(QStringLiteral("Love &Quote"));
    c.mnulog = bar->addAction(QStringLiteral("&Logic"));
    c.mnuhelp123 = bar->addMenu(QStringLiteral("&Help"));
    c.mnuhelp = c.mnuhelp123->addAction(QStringLiteral("&Help"));
    c.mnuhelp123->addSeparator();
    c.mnuabout = c.mnuhelp123->addAction(QStringLiteral("&About Amberdoor"));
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
    chainTabOrder({c.pic[0], c.pic[1], c.Picture4, c.Text1, c.Text2, c.Command1, c.Command3,
                   c.Picture1});
}

void setLowerTabOrder(const Form1Controls &c)
{
    chainTabOrder({c.pic[0], c.list1, c.lovelbl, c.pic[1]});
}

} // namespace

Form1Controls createForm1Controls(QMainWindow *window, ManualClock *clock)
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

    c.Timer1 = new Timer(form1::kSlideIntervalMs, false, window, clock);
    c.Timer2 = new Timer(form1::kOpeningDelayMs, true, window, clock);
    c.Timer3 = new Timer(form1::kCaptionIntervalMs, false, window, clock);
    return c;
}

void createLowerFrames(Form1Controls &c)
{
    buildLowerFrames(c);
    setLowerTabOrder(c);
    describeLowerControls(c);
}
