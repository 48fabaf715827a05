/*
 * Builds every control of the main window in one pass and returns them as a Form1Controls whose
 * pointers the window keeps. createForm1Controls makes a pink client widget the central widget and
 * fills it with the calculator area, then the lower frames. It adds the menu bar, and only then
 * sets the tab order, object names and accessible texts, since those steps need every control to
 * exist. The helpers place each control in twips and give it the shared pink back colour unless it
 * is made transparent. The three timers are made last and all take the same clock.
 */
#include "ui/main/form1_controls_builder.h"

#include "assets/assets.h"
#include "ui/platform/colors.h"
#include "ui/platform/fonts.h"
#include "ui/platform/label.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/timer.h"
#include "ui/platform/twips.h"
#include "ui/platform/widget_colors.h"

#include <QMainWindow>
#include <QMenuBar>

using namespace platform;

namespace {

const QColor kPinkColor = systemOrFixedColor(color::kPink);
const QColor kBlueColor = systemOrFixedColor(color::kBlue);

QFont defaultFont()
{
    return makeFont(kDefaultFace, kDefaultPoints);
}

// Style bits such as Bold | Underline are combined by the caller and passed through as one value.
QFont timesFont(qreal points, unsigned style = Regular)
{
    return makeFont(QStringLiteral("Times New Roman"), points, style);
}

// Defaults for makeLabel: an opaque pink label in the button-text colour and default font,
// left-aligned, sizing itself to its text; callers override single fields with designated
// initialisers and keep the rest.
struct LabelLook
{
    bool transparent = false;
    QColor fore = systemOrFixedColor(color::kButtonText);
    QFont font = defaultFont();
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = true;
};

// LabelType lets the same setup build a ClickableLabel. Whatever alignment the look gives, the
// vertical part is always forced to top.
template <typename LabelType = Label>
LabelType *makeLabel(QWidget *parent, const QString &text, QRect twips, const LabelLook &look)
{
    auto *label = new LabelType(text, parent);
    placeInTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    if (look.transparent)
        label->setTransparent();
    else
        setBackColor(label, kPinkColor);
    setForeColor(label, look.fore);
    label->setFont(look.font);
    label->setAlignment(look.alignment | Qt::AlignTop);
    label->setAutoSize(look.autoSize);
    return label;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &text, QRect twips)
{
    auto *box = new QLineEdit(text, parent);
    placeInTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    setBackColor(box, kPinkColor);
    return box;
}

QPushButton *makeButton(QWidget *parent, const QString &caption, QRect twips, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    placeInTwips(button, twips.x(), twips.y(), twips.width(), twips.height());
    button->setFont(font);
    // With autoDefault off, the button does not become the default button when it takes the focus.
    button->setAutoDefault(false);
    return button;
}

QGroupBox *makeFrame(QWidget *parent, const QString &caption, QRect twips, const QFont &font)
{
    auto *frame = new QGroupBox(caption, parent);
    placeInTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    setBackColor(frame, kPinkColor);
    frame->setFont(font);
    return frame;
}

PictureBox *makePicture(QWidget *parent, const QString &picture, QRect twips)
{
    auto *box = new PictureBox(picture, parent);
    placeInTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

void createCalculatorArea(Form1Controls &c)
{
    QWidget *client = c.client;

    // Drawn on the window's own surface, behind every other control.
    c.Line1 = new QFrame(client);
    c.Line1->setFrameShape(QFrame::HLine);
    c.Line1->setFrameShadow(QFrame::Plain);
    // A one-pixel-high line along the very top of the client, 4560 twips plus one pixel wide.
    c.Line1->setGeometry(0, 0, twipsToPixels(4560) + 1, 1);

    c.lblhead = makeLabel(client, QStringLiteral("Love Calculator"), {1200, 120, 1905, 195},
                          {.transparent = true,
                           .font = makeFont(QStringLiteral("Felix Titling"), kDefaultPoints, Bold),
                           .alignment = Qt::AlignHCenter});
    c.Label1 = makeLabel(client, QStringLiteral("Person #1:"), {120, 720, 780, 195}, {});
    c.Label2 = makeLabel(client, QStringLiteral("Person #2:"), {3120, 720, 780, 195}, {});
    c.lblclk = makeLabel<ClickableLabel>(client, QStringLiteral("Click Here"), {840, 600, 645, 180},
                                         {.transparent = true, .font = timesFont(6.75, Bold)});
    // Starts hidden; the caption timer's blinking shows and hides it together with Picture4.
    c.lblclk->hide();
    // Index 1 holds the tens digit at x 1920, index 0 the ones digit at 2445, and index 2 the
    // percent sign at 2880, all on one row. The ones and sign labels align right.
    c.Lblval[1] = makeLabel(client, QString(), {1920, 1920, 45, 195}, {});
    c.Lblval[0] = makeLabel(client, QString(), {2445, 1920, 45, 195},
                            {.alignment = Qt::AlignRight});
    c.Lblval[2] = makeLabel(client, QStringLiteral("%"), {2880, 1920, 120, 195},
                            {.alignment = Qt::AlignRight});

    // Windowed controls, from the back of the stacking order to the front.
    c.Text1 = makeTextBox(client, QString(), {120, 960, 1215, 285});
    c.Text2 = makeTextBox(client, QString(), {3120, 960, 1215, 285});
    c.Command1 = makeButton(client, QStringLiteral("CALCULATE!!!"), {1560, 1440, 1455, 375},
                            makeFont(kDefaultFace, kDefaultPoints, Underline));

    // Frame1 holds the five mood faces stacked on one 480-twip square at 240,240, all hidden at
    // first; the calculator shows at most one of them at a time.
    c.Frame1 = makeFrame(client, QString(), {1800, 2400, 975, 735}, defaultFont());
    c.Frame1->setToolTip(QStringLiteral("YOUR MOOD!!!!"));
    // The order here is the index order. It must match the moods list in describeControls, where
    // img[0] is named astonished and img[4] laughing, or a screen reader names the wrong face.
    const std::array<QString, 5> faces = {assets::kFaceAstonished, assets::kFaceSad,
                                          assets::kFaceSmile, assets::kFaceGrin,
                                          assets::kFaceLaugh};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        c.img[i] = makePicture(c.Frame1, faces[i], {240, 240, 480, 480});
        c.img[i]->hide();
    }

    c.Picture4 = makePicture(client, assets::kArrow, {1560, 600, 480, 495});
    setBackColor(c.Picture4, kPinkColor);
    c.Picture4->sizeToPicture();
    c.Picture4->setKeyboardClickable(true);
    c.Picture4->hide();

    c.Picture1 = makePicture(client, assets::kHeart, {2040, 840, 480, 480});
    setBackColor(c.Picture1, kPinkColor);
    c.Picture1->sizeToPicture();
    c.Picture1->setKeyboardClickable(true);
    c.Picture1->setToolTip(QStringLiteral("Surprise yourself!!!!!!Click Here......"));

    c.Command3 = makeButton(client, QStringLiteral("MORE>>"), {3360, 3000, 1095, 375},
                            defaultFont());

    // Made last, the two frame halves lie above every calculator control in the stacking order and
    // cover it. The left half spans 0 to 2335 twips and the right one starts at 2280, so they
    // overlap by 55 twips. pic[0], made after pic[1], is drawn on top in that strip.
    const QString knock = QStringLiteral("Knock to open the \"Amberdoor");
    c.pic[1] = makePicture(client, assets::kFrameRight, {2280, 0, 2363, 3495});
    c.pic[0] = makePicture(client, assets::kFrameLeft, {0, 0, 2335, 3495});
    for (PictureBox *half : c.pic) {
        half->setSingleBorder(true);
        setBackColor(half, systemOrFixedColor(color::kButtonFace));
        half->setToolTip(knock);
    }
}

void createLowerFrames(Form1Controls &c)
{
    QWidget *client = c.client;
    // One Times font shared by three frame captions and the signature line.
    const QFont times825 = timesFont(8.25);
    const LabelLook blueTransparent{.transparent = true, .fore = kBlueColor};

    // The four lower frames sit 105 twips apart. Frame2 ends at 3480 + 855 = 4335 and Frame3
    // starts at 4440. Frame3 ends at 5175 and Frame4 starts at 5280. Frame4 ends at 5895 and
    // Frame5 starts at 6000, running to 6975.
    c.Frame2 = makeFrame(client, QStringLiteral("\"LOVE\" in other langauges, worldwide....."),
                         {120, 3480, 4455, 855}, times825);
    // A list with no typed entry; its languages are filled in when the window grows, not here.
    c.list1 = new QComboBox(c.Frame2);
    c.list1->setEditable(false);
    c.list1->setFont(defaultFont());
    placeInTwips(c.list1, 720, 360, 1095, 315);
    setBackColor(c.list1, kPinkColor);
    // A text box despite its name, so it takes the focus and has a place in the tab order.
    c.lovelbl = makeTextBox(c.Frame2, QStringLiteral("LOVE"), {2400, 360, 975, 285});
    c.lovelbl->setFont(defaultFont());

    c.Frame3 = makeFrame(client, QStringLiteral("Counter"), {120, 4440, 4455, 735}, timesFont(9));
    c.Label5 = makeLabel(c.Frame3, QStringLiteral("Amberdoor has been opened"),
                         {360, 360, 2520, 195}, blueTransparent);
    // "0001" stays as the counter until a stored count replaces it. The label is red on a
    // button-text back colour, not pink.
    c.lblcou = makeLabel(c.Frame3, QStringLiteral("0001"), {3000, 360, 525, 195},
                         {.fore = systemOrFixedColor(color::kRed),
                          .font = makeFont(kDefaultFace, kDefaultPoints, Bold | Italic)});
    setBackColor(c.lblcou, systemOrFixedColor(color::kButtonText));
    c.Label3 = makeLabel(c.Frame3, QStringLiteral("time(s)."), {3600, 360, 495, 195},
                         blueTransparent);

    c.Frame4 = makeFrame(client, QStringLiteral("LOVE Story"), {120, 5280, 4455, 615}, times825);
    c.Label6 = makeLabel(c.Frame4, QStringLiteral("Experience a Summer Love Story!!!!"),
                         {495, 240, 2550, 195},
                         {.fore = kBlueColor, .alignment = Qt::AlignHCenter});
    c.Label7 = makeLabel<ClickableLabel>(c.Frame4, QStringLiteral("Click Here."),
                                         {3000, 240, 915, 195},
                                         {.fore = kBlueColor, .font = timesFont(8.25, Bold | Underline)});
    c.Label7->setCursor(Qt::PointingHandCursor);

    c.Frame5 = makeFrame(client, QStringLiteral("LOVE Quote"), {120, 6000, 4455, 975}, times825);
    // With autoSize off, the quote lines keep the widths given here, and whatever quote is set
    // later is centred within them.
    c.lblq = makeLabel(c.Frame5, QStringLiteral("You are simply the best,"), {240, 240, 3855, 255},
                       {.fore = kBlueColor, .alignment = Qt::AlignHCenter, .autoSize = false});
    c.lblq1 = makeLabel(c.Frame5, QStringLiteral("Quiet scinllating from the rest."),
                        {120, 480, 4215, 255},
                        {.fore = kBlueColor, .alignment = Qt::AlignHCenter, .autoSize = false});
    c.Label4 = makeLabel(c.Frame5, QStringLiteral("-By VELMOR"), {3480, 720, 915, 210},
                         {.fore = kBlueColor, .font = times825, .alignment = Qt::AlignHCenter});
}

// The letters after & become keyboard mnemonics. Logic is a bare action on the menu bar with no
// menu under it, while Options and Help are menus.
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

// Object names follow the control names, with the array index run into the name, as Lblval0 for
// Lblval[0]. The client is named where it is made; the menus and timers get no name.
void nameControls(const Form1Controls &c)
{
    const std::initializer_list<std::pair<QObject *, const char *>> names = {
        {c.Line1, "Line1"},       {c.lblhead, "lblhead"},   {c.Label1, "Label1"},
        {c.Label2, "Label2"},     {c.Text1, "Text1"},       {c.Text2, "Text2"},
        {c.lblclk, "lblclk"},     {c.Picture4, "Picture4"}, {c.Picture1, "Picture1"},
        {c.Command1, "Command1"}, {c.Lblval[0], "Lblval0"}, {c.Lblval[1], "Lblval1"},
        {c.Lblval[2], "Lblval2"}, {c.Frame1, "Frame1"},     {c.img[0], "img0"},
        {c.img[1], "img1"},       {c.img[2], "img2"},       {c.img[3], "img3"},
        {c.img[4], "img4"},       {c.Command3, "Command3"}, {c.pic[0], "pic0"},
        {c.pic[1], "pic1"},       {c.Frame2, "Frame2"},     {c.list1, "list1"},
        {c.lovelbl, "lovelbl"},   {c.Frame3, "Frame3"},     {c.Label5, "Label5"},
        {c.lblcou, "lblcou"},     {c.Label3, "Label3"},     {c.Frame4, "Frame4"},
        {c.Label6, "Label6"},     {c.Label7, "Label7"},     {c.Frame5, "Frame5"},
        {c.lblq, "lblq"},         {c.lblq1, "lblq1"},       {c.Label4, "Label4"},
    };
    for (const auto &[object, name] : names)
        object->setObjectName(QLatin1String(name));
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
    c.Label7->setAccessibleDescription(QStringLiteral("Opens the summer love story"));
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
}

// Chains eight controls with seven setTabOrder calls, one for each neighbouring pair. list1 and
// lovelbl from the lower frame come first, ahead of the calculator's boxes and buttons.
void setTabOrder(const Form1Controls &c)
{
    // The controls that take the focus, in the window's keyboard order.
    const std::array<QWidget *, 8> order = {c.list1, c.lovelbl, c.Picture4, c.Text1,
                                            c.Text2, c.Command1, c.Command3, c.Picture1};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

} // namespace

Form1Controls createForm1Controls(QMainWindow *window, ManualClock *clock)
{
    Form1Controls c;
    c.client = new QWidget(window);
    c.client->setObjectName(QStringLiteral("client"));
    setBackColor(c.client, kPinkColor);
    // setCentralWidget gives the main window ownership of the client and, through it, of every
    // control built on it.
    window->setCentralWidget(c.client);

    createCalculatorArea(c);
    createLowerFrames(c);
    createMenus(window, c);
    setTabOrder(c);
    nameControls(c);
    describeControls(c);
    // The title bar types the caption out again and again, as the MORE>>
    // button does.
    window->setAccessibleName(QStringLiteral("The Amberdoor"));

    // Intervals are in milliseconds. Timer1 ticks every millisecond for the frame's slide. Timer2
    // opens the frame on its own after 3000 and then switches itself off. Timer3 ticks every 100
    // for the caption and the blink, so 50 ticks make one blink change every 5 seconds, and the
    // 28-step caption cycle takes 2.8 seconds.
    c.Timer1 = new Timer(1, false, window, clock);
    c.Timer2 = new Timer(3000, true, window, clock);
    c.Timer3 = new Timer(100, false, window, clock);
    return c;
}
