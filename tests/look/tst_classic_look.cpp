#include "fixed_windows.h"
#include "shown_text.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"

#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolTip>

#include <memory>

// The program's own look, whatever the desktop: its style wins over the one
// the environment asks for (ctest runs this with QT_STYLE_OVERRIDE=fusion),
// a dark colour scheme changes no pixel of any window, buttons and frames
// are flat in the colours the windows give them, and a frame's line crosses
// the middle of its caption.
class ClassicLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownStyleAndColoursWin();
    void windowsAreLaidOutLeftToRight();
    void darkSchemeChangesNoWindow();
    void calculateButtonFaceIsFlat();
    void frameInsidesAreFlat_data();
    void frameInsidesAreFlat();
    void frameLineCrossesTheMiddleOfItsCaption_data();
    void frameLineCrossesTheMiddleOfItsCaption();

private:
    QWidget *window(const QString &name) const;
    QGroupBox *frame(const QString &windowName, const QString &frameName) const;

    std::unique_ptr<FixedWindows> m_windows;
};

namespace {

// A dark desktop scheme, every role set: light text on dark grey.
QPalette darkScheme()
{
    QPalette dark;
    const QList<std::pair<QPalette::ColorRole, QRgb>> roles = {
        {QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},      {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},       {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff},
        {QPalette::ButtonText, 0xffffff}, {QPalette::Base, 0x3d3d3d},
        {QPalette::Window, 0x222020},     {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},  {QPalette::HighlightedText, 0xf9f9f9},
        {QPalette::Link, 0x0986d3},       {QPalette::LinkVisited, 0xa70b06},
        {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
        {QPalette::ToolTipText, 0xffffff},   {QPalette::PlaceholderText, 0x808080},
    };
    for (const auto &[role, rgb] : roles)
        dark.setColor(role, QColor(rgb));
    return dark;
}

QList<QImage> grabs(const FixedWindows &windows)
{
    QList<QImage> images;
    for (QWidget *window : windows.windows())
        images.append(window->grab().toImage().convertToFormat(QImage::Format_RGB32));
    return images;
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

// The pixels of the rectangle, in the window's grab, that are not the colour.
QList<QPoint> otherThan(const QImage &grab, const QRect &area, const QColor &colour,
                        const QList<QRect> &leaveOut = {})
{
    QList<QPoint> others;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint point(x, y);
            const bool left = std::any_of(leaveOut.begin(), leaveOut.end(),
                                          [&](const QRect &r) { return r.contains(point); });
            if (!left && grab.pixelColor(point) != colour)
                others.append(point);
        }
    }
    return others;
}

QString describe(const QList<QPoint> &points, const QImage &grab)
{
    if (points.isEmpty())
        return {};
    const QPoint first = points.first();
    return QStringLiteral("%1 pixels, the first at (%2,%3) in %4")
        .arg(points.size())
        .arg(first.x())
        .arg(first.y())
        .arg(grab.pixelColor(first).name());
}

QRect styleRect(const QGroupBox *box, QStyle::SubControl part)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, part, box);
}

} // namespace

void ClassicLookTest::initTestCase()
{
    assets::load();
    // A platform theme gives the tooltips their palette before the program
    // sets its look, as a dark desktop does.
    QToolTip::setPalette(darkScheme());
    // A translation into a language that reads from right to left turns
    // the application's layout round before the program sets its look.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    platform::applyClassicLook();
    m_windows = std::make_unique<FixedWindows>();
    QVERIFY(m_windows->exposed());
}

void ClassicLookTest::cleanupTestCase()
{
    m_windows.reset();
}

QWidget *ClassicLookTest::window(const QString &name) const
{
    for (QWidget *shown : m_windows->windows()) {
        if (QString::fromLatin1(shown->metaObject()->className()) == name)
            return shown;
    }
    return nullptr;
}

QGroupBox *ClassicLookTest::frame(const QString &windowName, const QString &frameName) const
{
    QWidget *shown = window(windowName);
    return shown ? shown->findChild<QGroupBox *>(frameName) : nullptr;
}

void ClassicLookTest::ownStyleAndColoursWin()
{
    QCOMPARE(qgetenv("QT_STYLE_OVERRIDE").toLower(), QByteArray("fusion"));
    // Qt's Windows style, under the program's own touches.
    QVERIFY(QApplication::style()->inherits("platform::ClassicStyle"));
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("windows"));
    QCOMPARE(QApplication::palette(), platform::classicPalette());
    const QPalette classic = platform::classicPalette();
    QCOMPARE(classic.color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(classic.color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(classic.color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(classic.color(QPalette::Button), QColor(192, 192, 192));
    QCOMPARE(classic.color(QPalette::ButtonText), QColor(0, 0, 0));
    QCOMPARE(classic.color(QPalette::Highlight), QColor(0, 0, 128));
    QCOMPARE(classic.color(QPalette::Dark), QColor(128, 128, 128));
    // Tooltips, which keep a palette of their own, too: pale yellow.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 225));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(0, 0, 0));
}

void ClassicLookTest::windowsAreLaidOutLeftToRight()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    for (QWidget *shown : m_windows->windows()) {
        QVERIFY2(shown->isLeftToRight(), shown->metaObject()->className());
        for (const QWidget *control : shown->findChildren<QWidget *>())
            QVERIFY2(control->isLeftToRight(), qPrintable(control->objectName()));
    }
}

void ClassicLookTest::darkSchemeChangesNoWindow()
{
    const QList<QImage> light = grabs(*m_windows);

    // Windows already open when the scheme turns dark, and windows made
    // under a dark scheme.
    QApplication::setPalette(darkScheme());
    const QList<QImage> turnedDark = grabs(*m_windows);
    QList<QImage> madeDark;
    {
        FixedWindows dark;
        QVERIFY(dark.exposed());
        madeDark = grabs(dark);
    }
    QApplication::setPalette(platform::classicPalette());

    const QList<QWidget *> windows = m_windows->windows();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const QString name = QString::fromLatin1(windows[i]->metaObject()->className());
        QVERIFY2(differingPixels(light[i], madeDark[i]) == 0,
                 qPrintable(name + QStringLiteral(" made under the dark scheme: %1 pixels differ")
                                       .arg(differingPixels(light[i], madeDark[i]))));
        QVERIFY2(differingPixels(light[i], turnedDark[i]) == 0,
                 qPrintable(name + QStringLiteral(" when the scheme turned dark: %1 pixels differ")
                                       .arg(differingPixels(light[i], turnedDark[i]))));
    }
}

void ClassicLookTest::calculateButtonFaceIsFlat()
{
    QWidget *main = window(QStringLiteral("Form1"));
    auto *button = main->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(button);
    QVERIFY(!button->hasFocus());
    const QImage grab = main->grab().toImage();
    const QRect box(button->mapTo(main, QPoint()), button->size());

    // Inside its raised edge the face is dark cyan, pixel for pixel, but for
    // the caption's glyphs.
    QRect caption;
    for (const ShownText &shown : shownTexts(main)) {
        if (shown.control == button)
            caption = shown.ink.adjusted(-1, -1, 1, 1);
    }
    QVERIFY(!caption.isEmpty());
    const QRect face = box.adjusted(2, 2, -2, -2);
    QVERIFY(face.contains(caption));
    const QList<QPoint> others = otherThan(grab, face, QColor(0, 128, 128), {caption});
    QVERIFY2(others.isEmpty(), qPrintable(describe(others, grab)));
    // The caption is there, in the button-text colour.
    QVERIFY(!otherThan(grab, caption, QColor(0, 128, 128)).isEmpty());
}

void ClassicLookTest::frameInsidesAreFlat_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QColor>("inside");

    const QColor pink(255, 128, 128);
    const QColor buttonFace(192, 192, 192);
    for (const char *name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"})
        QTest::addRow("main window %s", name) << "Form1" << name << pink;
    QTest::newRow("About INFORMATION") << "Form2" << "Frame1" << buttonFace;
    QTest::newRow("Logic NOTE") << "Form4" << "Frame3" << buttonFace;
    QTest::newRow("Logic TIPS") << "Form4" << "Frame1" << buttonFace;
}

void ClassicLookTest::frameInsidesAreFlat()
{
    QFETCH(QString, window);
    QFETCH(QString, frame);
    QFETCH(QColor, inside);

    QGroupBox *box = this->frame(window, frame);
    QVERIFY(box);
    QWidget *shown = box->window();
    const QImage grab = shown->grab().toImage();
    const QPoint origin = box->mapTo(shown, QPoint());

    // Inside the frame's etched line, wherever neither its caption nor a
    // control in it or in front of it stands.
    const QRect line = styleRect(box, QStyle::SC_GroupBoxFrame).translated(origin);
    QList<QRect> controls;
    if (!box->title().isEmpty())
        controls.append(styleRect(box, QStyle::SC_GroupBoxLabel).translated(origin));
    for (QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            controls.append(child->geometry().translated(origin));
    }
    const QObjectList siblings = box->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(box) + 1; i < siblings.size(); ++i) {
        auto *inFront = qobject_cast<QWidget *>(siblings[i]);
        if (inFront && !inFront->isWindow() && inFront->isVisible())
            controls.append(QRect(inFront->mapTo(shown, QPoint()), inFront->size()));
    }
    const QList<QPoint> others = otherThan(grab, line.adjusted(2, 2, -2, -2), inside, controls);
    QVERIFY2(others.isEmpty(), qPrintable(describe(others, grab)));
}

void ClassicLookTest::frameLineCrossesTheMiddleOfItsCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("frame");

    for (const char *name : {"Frame2", "Frame3", "Frame4", "Frame5"})
        QTest::addRow("main window %s", name) << "Form1" << name;
    QTest::newRow("About INFORMATION") << "Form2" << "Frame1";
    QTest::newRow("Logic NOTE") << "Form4" << "Frame3";
    QTest::newRow("Logic The LOGIC") << "Form4" << "Frame2";
    QTest::newRow("Logic TIPS") << "Form4" << "Frame1";
}

void ClassicLookTest::frameLineCrossesTheMiddleOfItsCaption()
{
    QFETCH(QString, window);
    QFETCH(QString, frame);

    QGroupBox *box = this->frame(window, frame);
    QVERIFY(box);
    QWidget *shown = box->window();
    const QImage grab = shown->grab().toImage();
    const QPoint origin = box->mapTo(shown, QPoint());
    const QRect caption = styleRect(box, QStyle::SC_GroupBoxLabel).translated(origin);
    QVERIFY(caption.left() - 4 > origin.x());

    // The line: in the frame's colours, its dark row comes first from the
    // top, just left of the caption.
    const QColor dark = box->palette().color(QPalette::Dark);
    const int column = caption.left() - 3;
    int line = -1;
    for (int y = origin.y(); y < origin.y() + box->height() && line < 0; ++y) {
        if (grab.pixelColor(column, y) == dark)
            line = y;
    }
    QVERIFY(line >= 0);

    // The rows the caption's glyphs cover.
    QRect glyphs;
    for (const ShownText &text : shownTexts(shown)) {
        if (text.control == box)
            glyphs = text.ink;
    }
    QVERIFY(!glyphs.isEmpty());
    QVERIFY(caption.contains(glyphs));
    // The line runs through the middle third of the caption, not above or
    // below it.
    const int third = glyphs.height() / 3;
    QVERIFY2(line >= glyphs.top() + third && line <= glyphs.bottom() - third,
             qPrintable(QStringLiteral("line at row %1, caption from row %2 to %3")
                            .arg(line)
                            .arg(glyphs.top())
                            .arg(glyphs.bottom())));
}

QTEST_MAIN(ClassicLookTest)
#include "tst_classic_look.moc"
