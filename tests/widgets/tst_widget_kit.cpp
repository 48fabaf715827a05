/*
 * Checks the widget kit's add functions, which make each control from a name, a caption, a place
 * in twips and a Look holding optional colours, font, alignment, sizing and visibility. The add
 * helper maps each Kind to its add function so one data-driven test body can check all kinds.
 * namesIn and captionOf read back the child order and the shown text. The tests cover creation
 * order in nested containers and twips-to-pixel geometry. They also cover which kinds take the
 * back colour and font, label text settings, text measuring for controls made hidden, picture
 * button sizing and drawing, and how pictures and lines look to accessibility. initTestCase loads
 * the assets and applies the classic look once, before the first test.
 */
#include "assets/assets.h"
#include "assets/rendered_picture.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/look/twips.h"
#include "ui/platform/widgets/widget_kit.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/pictures.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

using namespace platform;

namespace {

// The names of the widgets directly in the container, back to front.
QStringList namesIn(const QWidget *container)
{
    // children() lists children in creation order, which is also the stacking order from back to
    // front; non-widget children such as layouts are skipped.
    QStringList names;
    for (const QObject *child : container->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

// The text a control shows as its caption.
QString captionOf(const QWidget *control)
{
    // Any control that is none of these four types, such as a QComboBox, gives an empty string.
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    return {};
}

// Each kind of control the kit makes.
enum class Kind {
    Label, ClickableLabel, Button, Frame, TextBox, DropDownList, Picture, PictureButton, Line
};

// Forwards to the kit's add function for the kind. DropDownList and Line take no caption, so the
// caption is dropped for them, and the trailing nullptr is reached only by an out-of-range Kind.
QWidget *add(Kind kind, QWidget *parent, const QString &name, const QString &caption,
             const TwipsRect &place, const Look &look)
{
    switch (kind) {
    case Kind::Label:
        return addLabel(parent, name, caption, place, look);
    case Kind::ClickableLabel:
        // The same addLabel, instantiated for ClickableLabel so that the control comes back as
        // that class.
        return addLabel<ClickableLabel>(parent, name, caption, place, look);
    case Kind::Button:
        return addButton(parent, name, caption, place, look);
    case Kind::Frame:
        return addFrame(parent, name, caption, place, look);
    case Kind::TextBox:
        return addTextBox(parent, name, caption, place, look);
    case Kind::DropDownList:
        return addDropDownList(parent, name, place, look);
    case Kind::Picture:
        return addPicture(parent, name, caption, place, look);
    case Kind::PictureButton:
        return addPictureButton(parent, name, caption, place, look);
    case Kind::Line:
        return addLine(parent, name, place, look);
    }
    return nullptr;
}

} // namespace

// Lets Kind be used as a QTest data column and read with QFETCH.
Q_DECLARE_METATYPE(Kind)

// The kit the windows make their controls with: which control each call
// makes, where, in what order and how it looks.
class WidgetKitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsAreMadeBackToFrontInTheirContainers();
    void eachKindTakesTheLookItHas_data();
    void eachKindTakesTheLookItHas();
    void withoutBackColourTheContainerShowsThrough();
    void labelsTakeTheirTextLook();
    void hiddenControlsMeasureTheirTextWhenTheyShow();
    void pictureButtonsTakeTheSizeOfTheirPicture();
    void picturesAreImagesOrButtonsToAssistiveTechnology();
    void aPictureButtonDrawsItsLineAndItsFocus();
    void aLineIsAnUnnamedSeparator();
};

void WidgetKitTest::initTestCase()
{
    assets::load();
    // Runs once before the first test, so every test sees loaded assets and the classic look.
    applyClassicLook();
}

void WidgetKitTest::controlsAreMadeBackToFrontInTheirContainers()
{
    QWidget window;
    // The four numbers are left, top, width and height in twips. The expected geometries below
    // divide each by 15, so 3000 by 1500 becomes 200 by 100.
    addLabel(&window, "Back", "behind", {0, 0, 600, 195}, {});
    QGroupBox *frame = addFrame(&window, "Frame", "Box", {120, 240, 3000, 1500}, {});
    QLineEdit *inside = addTextBox(frame, "Inside", "typed", {120, 240, 600, 300}, {});
    QGroupBox *deeper = addFrame(frame, "Deeper", {}, {120, 600, 1500, 600}, {});
    // Three levels deep: each control's name must appear only in its own container's child list.
    QPushButton *deepest = addButton(deeper, "Deepest", "Go", {60, 45, 300, 150}, {});
    addLabel(&window, "Front", "before", {2400, 0, 600, 195}, {});

    QCOMPARE(namesIn(&window), (QStringList{"Back", "Frame", "Front"}));
    QCOMPARE(namesIn(frame), (QStringList{"Inside", "Deeper"}));
    QCOMPARE(namesIn(deeper), QStringList{"Deepest"});

    // Each is placed relative to its own container.
    QCOMPARE(frame->geometry(), QRect(8, 16, 200, 100));
    // Inside sits at 8, 16 within the frame, not shifted by the frame's own 8, 16 in the window.
    QCOMPARE(inside->geometry(), QRect(8, 16, 40, 20));
    QCOMPARE(deeper->geometry(), QRect(8, 40, 100, 40));
    QCOMPARE(deepest->geometry(), QRect(4, 3, 20, 10));
}

void WidgetKitTest::eachKindTakesTheLookItHas_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("takesBack");
    QTest::addColumn<bool>("takesFont");

    // Columns: the kind, the caption passed in, the expected class name, the text captionOf should
    // read back, whether the back colour fills the background, and whether the Look font is
    // applied.
    QTest::newRow("label") << Kind::Label << "text" << "platform::Label" << "text" << true << true;
    QTest::newRow("clickable label") << Kind::ClickableLabel << "link" << "platform::ClickableLabel"
                                     << "link" << true << true;
    QTest::newRow("button") << Kind::Button << "&Go" << "platform::Button" << "&Go" << true << true;
    QTest::newRow("frame") << Kind::Frame << "Box" << "platform::Frame" << "Box" << true << true;
    QTest::newRow("text box") << Kind::TextBox << "typed" << "QLineEdit" << "typed" << true
                              << true;
    QTest::newRow("list") << Kind::DropDownList << "" << "QComboBox" << "" << true << true;
    // Pictures take an asset as their caption and show no text; they take the back colour but not
    // the font.
    QTest::newRow("picture") << Kind::Picture << assets::kHeart << "platform::PictureLabel" << ""
                             << true << false;
    QTest::newRow("picture button") << Kind::PictureButton << assets::kHeart
                                    << "platform::PictureButton" << "" << true << false;
    // Always filled in the window-text colour, whatever back colour it is given.
    QTest::newRow("line") << Kind::Line << "" << "platform::Line" << "" << false << false;
}

void WidgetKitTest::eachKindTakesTheLookItHas()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, className);
    QFETCH(QString, shown);
    QFETCH(bool, takesBack);
    QFETCH(bool, takesFont);

    QWidget window;
    window.setFont(defaultFont());
    // The window font differs from the Look font, so the last check tells which one the control
    // ended up with.
    const QFont times = timesFont(12, Bold | Italic);
    // {240, 120, 900, 300} in twips becomes QRect(16, 8, 60, 20) at 15 twips to a pixel.
    QWidget *control = add(kind, &window, "Control", caption, {240, 120, 900, 300},
                           {.back = color::kPink, .font = times, .toolTip = "tip"});
    QCOMPARE(control->parentWidget(), &window);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->objectName(), QStringLiteral("Control"));
    QCOMPARE(control->geometry(), QRect(16, 8, 60, 20));
    QCOMPARE(captionOf(control), shown);
    QCOMPARE(control->toolTip(), QStringLiteral("tip"));
    QVERIFY(!control->isHidden());

    // The line fills its background even though its row says takesBack is false, and in the
    // window-text colour rather than pink, so it is checked apart.
    if (kind == Kind::Line) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), color::kWindowText);
    } else {
        QCOMPARE(control->autoFillBackground(), takesBack);
        if (takesBack)
            QCOMPARE(control->palette().color(QPalette::Window), color::kPink);
    }
    // A control that does not take the Look font keeps the window's default font.
    QCOMPARE(control->font(), takesFont ? times : window.font());

    // The list must come out read-only, not as an editable combo box.
    if (auto *list = qobject_cast<QComboBox *>(control))
        QVERIFY(!list->isEditable());
}

void WidgetKitTest::withoutBackColourTheContainerShowsThrough()
{
    QWidget window;
    const std::initializer_list<QWidget *> controls = {
        addLabel(&window, "Label", "text", {0, 0, 600, 195}, {}),
        addFrame(&window, "Frame", "Box", {0, 300, 600, 600}, {}),
        addPicture(&window, "Picture", assets::kHeart, {0, 1000, 480, 480}, {}),
        addPictureButton(&window, "PictureButton", assets::kHeart, {0, 1500, 480, 480}, {}),
    };
    // With an empty Look these kinds leave autoFillBackground off; QVERIFY2 names the failing
    // control.
    for (QWidget *control : controls)
        QVERIFY2(!control->autoFillBackground(), qPrintable(control->objectName()));
}

void WidgetKitTest::labelsTakeTheirTextLook()
{
    QWidget window;
    Label *plain = addLabel(&window, "Plain", "one line", {0, 0, 600, 195}, {});
    Label *centred = addLabel(&window, "Centred", "Heading", {0, 300, 3000, 195},
                              {.back = color::kWindow, .fore = Qt::blue,
                               .alignment = Qt::AlignHCenter, .border = true});
    Label *wrapped =
        addLabel(&window, "Wrapped", "a text long enough to take several lines in a narrow label",
                 {0, 600, 900, 195}, {.autoSize = true, .wordWrap = true});

    // An empty Look gives left-top alignment, the button-text colour, plain text, no border and
    // the designed size.
    QCOMPARE(plain->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(plain->palette().color(QPalette::WindowText), color::kButtonText);
    QCOMPARE(plain->textFormat(), Qt::PlainText);
    QCOMPARE(plain->frameShape(), QFrame::NoFrame);
    QCOMPARE(plain->size(), twipsRect(0, 0, 600, 195).size());

    QCOMPARE(centred->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(centred->palette().color(QPalette::Window), color::kWindow);
    QCOMPARE(centred->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(centred->frameShape(), QFrame::Box);

    // It keeps its width and takes the height of the wrapped text.
    QVERIFY(wrapped->wordWrap());
    QCOMPARE(wrapped->width(), twipsToPixels(900));
    // The height follows heightForWidth at the kept width, and the text must need more than two
    // lines.
    QCOMPARE(wrapped->height(), wrapped->heightForWidth(wrapped->width()));
    QVERIFY(wrapped->height() > 2 * wrapped->fontMetrics().height());
}

void WidgetKitTest::hiddenControlsMeasureTheirTextWhenTheyShow()
{
    QWidget window;
    Label *hidden = addLabel(&window, "Hidden", "a caption wider than its box", {0, 0, 300, 195},
                             {.autoSize = true, .hidden = true});
    QGroupBox *frame = addFrame(&window, "Frame", "Box", {0, 300, 3000, 900}, {.hidden = true});
    Label *inHiddenFrame = addLabel(frame, "InHiddenFrame", "another wide caption",
                                    {120, 240, 300, 195}, {.autoSize = true});
    // 300 by 195 twips is 20 by 13 pixels at 15 twips to a pixel.
    const QSize designed = twipsRect(0, 0, 300, 195).size();
    QVERIFY(hidden->isHidden());
    QVERIFY(frame->isHidden());
    // The label in the frame is not hidden itself; it sits inside a hidden container.
    QVERIFY(!inHiddenFrame->isHidden());

    // Made hidden before they took their texts, they have not measured them.
    QCOMPARE(hidden->size(), designed);
    QCOMPARE(inHiddenFrame->size(), designed);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once the window is shown and each hidden control is shown, each label must match its size
    // hint and be wider than designed.
    hidden->show();
    frame->show();
    for (Label *label : {hidden, inHiddenFrame}) {
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() > designed.width());
    }
}

void WidgetKitTest::pictureButtonsTakeTheSizeOfTheirPicture()
{
    QWidget window;
    // The SVG's own size; it must differ from the designed 60 by 60 pixels so that the auto-sized
    // buttons can be told apart from the fixed one.
    const QSize picture = QSvgRenderer(assets::kHeart).defaultSize();
    const QRect designed = twipsRect(0, 0, 900, 900);
    QVERIFY(picture != designed.size());
    PictureButton *asDesigned =
        addPictureButton(&window, "AsDesigned", assets::kHeart, {0, 0, 900, 900}, {});
    PictureButton *sized =
        addPictureButton(&window, "Sized", assets::kHeart, {0, 0, 900, 900}, {.autoSize = true});
    PictureButton *sizedWithBorder =
        addPictureButton(&window, "SizedWithBorder", assets::kHeart, {0, 0, 900, 900},
                         {.autoSize = true, .border = true});
    QCOMPARE(asDesigned->size(), designed.size());
    QCOMPARE(sized->size(), picture);
    // The border adds one pixel on each side, two in each direction.
    QCOMPARE(sizedWithBorder->size(), picture + QSize(2, 2));
}

// A picture that is only shown is an image, named, also while it waits
// hidden for its turn; one that is clicked is a button that a screen reader
// can press.
void WidgetKitTest::picturesAreImagesOrButtonsToAssistiveTechnology()
{
    QWidget window;
    QLabel *face = addPicture(&window, "Face", assets::kFaceSmile, {0, 0, 480, 480},
                              {.hidden = true});
    // The name is set while the picture is still hidden; the accessible checks read it only after
    // the window shows.
    face->setAccessibleName(QStringLiteral("Smiling face"));
    PictureButton *heart =
        addPictureButton(&window, "Heart", assets::kHeart, {600, 0, 480, 480}, {});
    heart->setAccessibleName(QStringLiteral("Heart"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(face);
    QVERIFY(image);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), QStringLiteral("Smiling face"));

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(heart);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Heart"));
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(actions->actionNames().contains(press));
    QSignalSpy clicked(heart, &QAbstractButton::clicked);
    // The press may come later, so the spy waits for the signal, up to its default timeout.
    actions->doAction(press);
    QVERIFY(clicked.wait());
    QCOMPARE(clicked.count(), 1);
}

// Inside its single line a picture button shows its picture from the
// line's inner corner on; while it has the focus, a dotted line in the
// highlight colour runs over the single line.
void WidgetKitTest::aPictureButtonDrawsItsLineAndItsFocus()
{
    QWidget window;
    PictureButton *half =
        addPictureButton(&window, "Half", assets::kHeart, {0, 0, 480, 480},
                         {.back = color::kPink, .autoSize = true, .border = true});
    // Gives the button a focus policy so that it can hold the focus for the second grab.
    half->setFocusPolicy(Qt::TabFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window's only control takes the focus as the window comes up.
    half->clearFocus();

    // Collects the colour of every pixel on the button's outer one-pixel ring; corners are read
    // twice, which weighs the same in both grabs.
    const auto edge = [half](const QImage &image) {
        QList<QColor> colours;
        const QRect r = half->rect();
        for (int x = r.left(); x <= r.right(); ++x)
            colours << image.pixelColor(x, r.top()) << image.pixelColor(x, r.bottom());
        for (int y = r.top(); y <= r.bottom(); ++y)
            colours << image.pixelColor(r.left(), y) << image.pixelColor(r.right(), y);
        return colours;
    };
    // One pixel in from each edge is the area inside the line, which must match the heart drawn at
    // scale 1 from the top-left corner on pink.
    const QRect inside = half->rect().adjusted(1, 1, -1, -1);
    QImage picture(inside.size(), QImage::Format_RGB32);
    picture.fill(color::kPink);
    QPainter(&picture).drawPixmap(0, 0, assets::renderedPicture(assets::kHeart, 1));

    const QImage plain = half->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(plain.copy(inside), picture);
    const QList<QColor> line = edge(plain);
    // Without focus, every edge pixel is in the window-text colour.
    QCOMPARE(line.count(color::kWindowText), line.size());

    half->setFocus(Qt::TabFocusReason);
    const QImage focused = half->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(focused.copy(inside), picture);
    const QList<QColor> dotted = edge(focused);
    const qsizetype highlighted = dotted.count(color::kHighlight);
    // Dotted means more than a quarter of the edge, but not all of it, is highlight, and the rest
    // stays window-text; on failure the message prints the count.
    QVERIFY2(highlighted > dotted.size() / 4 && highlighted < dotted.size(),
             qPrintable(QString::number(highlighted)));
    QCOMPARE(dotted.count(color::kWindowText), dotted.size() - highlighted);
}

void WidgetKitTest::aLineIsAnUnnamedSeparator()
{
    QWidget window;
    QGroupBox *frame = addFrame(&window, "Frame", "INFORMATION", {0, 0, 3000, 1500}, {});
    // One pixel high: its height is kTwipsPerPixel twips.
    QFrame *line = addLine(frame, "Line", {120, 600, 2000, kTwipsPerPixel}, {});
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(line);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Separator);
    // Not the caption of the frame it stands in.
    QCOMPARE(accessible->text(QAccessible::Name), QString());

    // At one device pixel to a pixel it looks as a plain Qt line of its
    // colour does.
    QFrame plain(frame);
    plain.setFrameShape(QFrame::HLine);
    plain.setFrameShadow(QFrame::Plain);
    plain.setLineWidth(1);
    // Same palette and geometry, so any difference in the grabs comes only from how the line is
    // drawn.
    plain.setPalette(line->palette());
    plain.setGeometry(line->geometry());
    // The filled line grabs as an opaque image, the drawn one as one with
    // an alpha channel; their pixels are what counts.
    QCOMPARE(line->grab().toImage().convertToFormat(QImage::Format_ARGB32),
             plain.grab().toImage().convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(WidgetKitTest)
#include "tst_widget_kit.moc"
