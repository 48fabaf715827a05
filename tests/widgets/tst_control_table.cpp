/*
 * Tests addControls, which builds controls from a nested table of rows. Each row has a kind, a
 * name, a caption, a rectangle in twips, an optional look and optional child rows. addControls
 * returns a MadeControls from which each control is fetched by name and type. The tests check that
 * controls are made as children of their containers in table order and placed in pixels relative
 * to them. They also check each control's class, caption, tool tip, back colour, font, alignment,
 * border and size, including when a hidden control measures its text, a picture's own size, and a
 * line's role as a separator. The assets are loaded and the classic look is applied once, before
 * any test runs.
 */
#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/look/twips.h"
#include "ui/platform/widgets/control_table.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/picture_box.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace platform;

// Lets Kind be a column of the data-driven rows and be read back with QFETCH.
Q_DECLARE_METATYPE(platform::Kind)

namespace {

// The names of the widgets directly in the container, back to front.
QStringList namesIn(const QWidget *container)
{
    QStringList names;
    // children() holds them in stacking order, bottom first; non-widget children are skipped so
    // only controls are named.
    for (const QObject *child : container->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

// The text a control shows as its caption.
QString captionOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    // Kinds with no caption of these classes, such as a list or a picture, give an empty string,
    // which is what their rows expect.
    return {};
}

} // namespace

// The table that the windows describe their controls in: which control each
// row makes, where, in what order and how it looks.
class ControlTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsAreMadeBackToFrontInTheirContainers();
    void eachKindTakesTheLookItHas_data();
    void eachKindTakesTheLookItHas();
    void withoutBackColourTheContainerShowsThrough();
    void labelsTakeTheirTextLook();
    void hiddenControlsMeasureTheirTextWhenTheyShow();
    void picturesTakeTheSizeOfTheirPicture();
    void aLineIsAnUnnamedSeparator();
};

void ControlTableTest::initTestCase()
{
    assets::load();
    applyClassicLook();
}

void ControlTableTest::rowsAreMadeBackToFrontInTheirContainers()
{
    QWidget window;
    // The expected rectangles below take 15 twips to a pixel. The frame at 120, 240 twips, 3000 by
    // 1500 in size, is placed at 8, 16 and is 200 by 100 pixels.
    const MadeControls made = addControls(&window, {
        {Kind::Label, "Back", "behind", {0, 0, 600, 195}},
        {Kind::Frame, "Frame", "Box", {120, 240, 3000, 1500}, {}, {
            {Kind::TextBox, "Inside", "typed", {120, 240, 600, 300}},
            {Kind::Frame, "Deeper", {}, {120, 600, 1500, 600}, {}, {
                {Kind::Button, "Deepest", "Go", {60, 45, 300, 150}},
            }},
        }},
        {Kind::Label, "Front", "before", {2400, 0, 600, 195}},
    });

    // Rows nested in a frame are children of that frame, not of the window.
    QCOMPARE(namesIn(&window), (QStringList{"Back", "Frame", "Front"}));
    auto *frame = made.get<QGroupBox>("Frame");
    QCOMPARE(namesIn(frame), (QStringList{"Inside", "Deeper"}));
    auto *deeper = made.get<QGroupBox>("Deeper");
    QCOMPARE(namesIn(deeper), QStringList{"Deepest"});

    // Each is placed relative to its own container.
    QCOMPARE(frame->geometry(), QRect(8, 16, 200, 100));
    QCOMPARE(made.get<QLineEdit>("Inside")->geometry(), QRect(8, 16, 40, 20));
    QCOMPARE(deeper->geometry(), QRect(8, 40, 100, 40));
    // Placed inside Deeper: 60, 45 twips become 4, 3 pixels, and 300 by 150 twips become 20 by 10.
    QCOMPARE(made.get<QPushButton>("Deepest")->geometry(), QRect(4, 3, 20, 10));

    // Found by name, each is the control of that name in the window.
    for (const char *name : {"Back", "Frame", "Inside", "Deeper", "Deepest", "Front"})
        QCOMPARE(made.get<QWidget>(name), window.findChild<QWidget *>(name));
}

void ControlTableTest::eachKindTakesTheLookItHas_data()
{
    // Each row gives the class the kind makes and the caption it shows. It also says whether the
    // control fills with the row's back colour and whether it takes the row's font.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("takesBack");
    QTest::addColumn<bool>("takesFont");

    QTest::newRow("label") << Kind::Label << "text" << "platform::Label" << "text" << true << true;
    QTest::newRow("clickable label") << Kind::ClickableLabel << "link" << "platform::ClickableLabel"
                                     << "link" << true << true;
    QTest::newRow("button") << Kind::Button << "&Go" << "platform::Button" << "&Go" << true << true;
    QTest::newRow("frame") << Kind::Frame << "Box" << "platform::Frame" << "Box" << true << true;
    // A text box takes its container's font.
    QTest::newRow("text box") << Kind::TextBox << "typed" << "QLineEdit" << "typed" << true
                              << false;
    // A list is given no caption and shows none.
    QTest::newRow("list") << Kind::DropDownList << "" << "QComboBox" << "" << true << true;
    // The picture row's caption names the picture asset, so the control shows no text caption.
    QTest::newRow("picture") << Kind::Picture << assets::kHeart << "platform::PictureBox" << ""
                             << true << false;
    // Always filled in the window-text colour, whatever back colour it is given.
    QTest::newRow("line") << Kind::Line << "" << "platform::Line" << "" << false << false;
}

void ControlTableTest::eachKindTakesTheLookItHas()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, className);
    QFETCH(QString, shown);
    QFETCH(bool, takesBack);
    QFETCH(bool, takesFont);

    QWidget window;
    window.setFont(defaultFont());
    // A font unlike the window's default, so taking it and inheriting the window's font can be
    // told apart.
    const QFont times = timesFont(12, Bold | Italic);
    const MadeControls made = addControls(
        &window, {{kind, "Control", caption, {240, 120, 900, 300},
                   {.back = color::kPink, .font = times, .toolTip = "tip"}}});

    auto *control = made.get<QWidget>("Control");
    QCOMPARE(control->parentWidget(), &window);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->objectName(), QStringLiteral("Control"));
    // 240, 120, 900, 300 twips become 16, 8, 60, 20 pixels.
    QCOMPARE(control->geometry(), QRect(16, 8, 60, 20));
    QCOMPARE(captionOf(control), shown);
    QCOMPARE(control->toolTip(), QStringLiteral("tip"));
    QVERIFY(!control->isHidden());

    // The line fills with the window-text colour instead of the pink it was given.
    if (kind == Kind::Line) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window),
                 systemOrFixedColor(color::kWindowText));
    } else {
        QCOMPARE(control->autoFillBackground(), takesBack);
        if (takesBack)
            QCOMPARE(control->palette().color(QPalette::Window),
                     systemOrFixedColor(color::kPink));
    }
    // Kinds that do not take the row's font inherit the window's font.
    QCOMPARE(control->font(), takesFont ? times : window.font());

    // Only for the list: it must be a drop-down that cannot be typed into.
    if (auto *list = qobject_cast<QComboBox *>(control))
        QVERIFY(!list->isEditable());
}

void ControlTableTest::withoutBackColourTheContainerShowsThrough()
{
    QWidget window;
    // Rows with no look given at all.
    const MadeControls made = addControls(&window, {
        {Kind::Label, "Label", "text", {0, 0, 600, 195}},
        {Kind::Frame, "Frame", "Box", {0, 300, 600, 600}},
        {Kind::Picture, "Picture", assets::kHeart, {0, 1000, 480, 480}},
    });
    // With no back colour none fills its background, so the window behind it is seen through it.
    for (const char *name : {"Label", "Frame", "Picture"})
        QVERIFY2(!made.get<QWidget>(name)->autoFillBackground(), name);
}

void ControlTableTest::labelsTakeTheirTextLook()
{
    QWidget window;
    const MadeControls made = addControls(&window, {
        {Kind::Label, "Plain", "one line", {0, 0, 600, 195}},
        {Kind::Label, "Centred", "Heading", {0, 300, 3000, 195},
         {.back = color::kWindow, .fore = color::kBlue, .alignment = Qt::AlignHCenter,
          .border = true}},
        {Kind::Label, "Wrapped", "a text long enough to take several lines in a narrow label",
         {0, 600, 900, 195}, {.autoSize = true, .wordWrap = true}},
    });

    auto *plain = made.get<Label>("Plain");
    // With no alignment given, a label sits at the top left, and its text is taken as plain text,
    // not rich text.
    QCOMPARE(plain->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(plain->palette().color(QPalette::WindowText), systemOrFixedColor(color::kButtonText));
    QCOMPARE(plain->textFormat(), Qt::PlainText);
    QCOMPARE(plain->frameShape(), QFrame::NoFrame);
    // Not auto-sized, so it keeps its designed 600 by 195 twips.
    QCOMPARE(plain->size(), twipsRect(0, 0, 600, 195).size());

    auto *centred = made.get<Label>("Centred");
    // The horizontal alignment given is combined with top alignment.
    QCOMPARE(centred->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(centred->palette().color(QPalette::Window), systemOrFixedColor(color::kWindow));
    QCOMPARE(centred->palette().color(QPalette::WindowText), systemOrFixedColor(color::kBlue));
    QCOMPARE(centred->frameShape(), QFrame::Box);

    // It keeps its width and takes the height of the wrapped text.
    auto *wrapped = made.get<Label>("Wrapped");
    QVERIFY(wrapped->wordWrap());
    // The width stays at 900 twips, 60 pixels at 15 twips to a pixel; only the height follows the
    // text.
    QCOMPARE(wrapped->width(), twipsToPixels(900));
    QCOMPARE(wrapped->height(), wrapped->heightForWidth(wrapped->width()));
    // More than two lines high shows the text really wrapped.
    QVERIFY(wrapped->height() > 2 * wrapped->fontMetrics().height());
}

void ControlTableTest::hiddenControlsMeasureTheirTextWhenTheyShow()
{
    QWidget window;
    const MadeControls made = addControls(&window, {
        {Kind::Label, "Hidden", "a caption wider than its box", {0, 0, 300, 195},
         {.autoSize = true, .hidden = true}},
        {Kind::Frame, "Frame", "Box", {0, 300, 3000, 900}, {.hidden = true}, {
            {Kind::Label, "InHiddenFrame", "another wide caption", {120, 240, 300, 195},
             {.autoSize = true}},
        }},
    });
    // The pixel size of the 300 by 195 twips both labels were designed with.
    const QSize designed = twipsRect(0, 0, 300, 195).size();
    auto *hidden = made.get<Label>("Hidden");
    auto *inHiddenFrame = made.get<Label>("InHiddenFrame");
    auto *frame = made.get<QGroupBox>("Frame");
    QVERIFY(hidden->isHidden());
    QVERIFY(frame->isHidden());
    // The child of a hidden frame is not hidden itself; it is only unseen because its frame is.
    QVERIFY(!inHiddenFrame->isHidden());

    // Made hidden before they took their texts, they have not measured them.
    QCOMPARE(hidden->size(), designed);
    QCOMPARE(inHiddenFrame->size(), designed);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the label, and the frame with its child, is what makes them measure their text and
    // take their size hint.
    hidden->show();
    frame->show();
    for (Label *label : {hidden, inHiddenFrame}) {
        QCOMPARE(label->size(), label->sizeHint());
        // Wider than designed shows the size came from the text, not from the table.
        QVERIFY(label->width() > designed.width());
    }
}

void ControlTableTest::picturesTakeTheSizeOfTheirPicture()
{
    QWidget window;
    const MadeControls made = addControls(&window, {
        {Kind::Picture, "AsDesigned", assets::kHeart, {0, 0, 900, 900}},
        {Kind::Picture, "Sized", assets::kHeart, {0, 0, 900, 900}, {.autoSize = true}},
        {Kind::Picture, "SizedWithBorder", assets::kHeart, {0, 0, 900, 900},
         {.autoSize = true, .border = true}},
    });
    auto *sized = made.get<PictureBox>("Sized");
    QVERIFY(!sized->pictureSize().isEmpty());
    // The picture's own size must differ from the designed 900 twips; otherwise taking it could
    // not be told apart from keeping the design.
    QVERIFY(sized->pictureSize() != twipsRect(0, 0, 900, 900).size());
    QCOMPARE(made.get<PictureBox>("AsDesigned")->size(), twipsRect(0, 0, 900, 900).size());
    QCOMPARE(sized->size(), sized->pictureSize());
    // The border adds one pixel on each side, so 2 to the width and 2 to the height.
    QCOMPARE(made.get<PictureBox>("SizedWithBorder")->size(), sized->pictureSize() + QSize(2, 2));
}

void ControlTableTest::aLineIsAnUnnamedSeparator()
{
    QWidget window;
    const MadeControls made = addControls(&window, {
        {Kind::Frame, "Frame", "INFORMATION", {0, 0, 3000, 1500}, {}, {
            {Kind::Line, "Line", {}, {120, 600, 2000, kTwipsPerPixel}},
        }},
    });
    auto *line = made.get<QFrame>("Line");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(line);
    QVERIFY(accessible);
    // Assistive technology sees the line as a separator.
    QCOMPARE(accessible->role(), QAccessible::Separator);
    // Not the caption of the frame it stands in.
    QCOMPARE(accessible->text(QAccessible::Name), QString());

    // At one device pixel to a pixel it looks as a plain Qt line of its
    // colour does.
    QFrame plain(made.get<QWidget>("Frame"));
    // Made in the same frame, with the same palette and rectangle, so the two grabs can be
    // compared pixel for pixel.
    plain.setFrameShape(QFrame::HLine);
    plain.setFrameShadow(QFrame::Plain);
    plain.setLineWidth(1);
    plain.setPalette(line->palette());
    plain.setGeometry(line->geometry());
    // The filled line grabs as an opaque image, the drawn one as one with
    // an alpha channel; their pixels are what counts.
    QCOMPARE(line->grab().toImage().convertToFormat(QImage::Format_ARGB32),
             plain.grab().toImage().convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(ControlTableTest)
#include "tst_control_table.moc"
