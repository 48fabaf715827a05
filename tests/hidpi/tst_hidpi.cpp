#include "fixed_windows.h"
#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/time/timer.h"

#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTest>

#include <cstdio>

namespace {

constexpr qreal kScale = 2;
const char *const kLayoutOption = "--print-layout";

// A picture counts as sharp when all but a few of its device pixels (anti-
// aliasing may round differently) come within a small step of the picture
// drawn straight at the screen's density.
constexpr int kColourStep = 24;
constexpr double kSharpShare = 0.01;
// A picture drawn at normal density and enlarged misses it by far more.
constexpr double kEnlargedShare = 0.05;

// The share of pixels of two equal-sized images whose colours differ by more
// than kColourStep in some channel.
double differingShare(const QImage &a, const QImage &b)
{
    Q_ASSERT(a.size() == b.size());
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int step = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                       std::abs(qGreen(p[col]) - qGreen(q[col])),
                                       std::abs(qBlue(p[col]) - qBlue(q[col]))});
            differing += step > kColourStep;
        }
    }
    return double(differing) / double(x.width() * x.height());
}

// The picture drawn at the given density over the background, the way the
// window lays it out.
QImage drawnOver(const QImage &background, const QString &picture, QPoint offset, qreal density)
{
    QImage image = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    QPainter painter(&image);
    QSvgRenderer renderer(picture);
    renderer.render(&painter, QRectF(offset, renderer.defaultSize()));
    return image;
}

} // namespace

// The windows at twice the usual pixel density (QT_SCALE_FACTOR=2): every
// control keeps its place and size in device-independent pixels, and the
// pictures are drawn at the full density, not enlarged.
class HiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutIsTheSameAsAtNormalDensity();
    void picturesAreSharp_data();
    void picturesAreSharp();
    void linesFillTheirPixelRows_data();
    void linesFillTheirPixelRows();
};

void HiDpiTest::initTestCase()
{
    assets::load();
    platform::applyClassicLook();
    QCOMPARE(qApp->devicePixelRatio(), kScale);
}

void HiDpiTest::layoutIsTheSameAsAtNormalDensity()
{
    // The same windows laid out by this program at normal density.
    QProcess normal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    normal.setProcessEnvironment(environment);
    normal.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kLayoutOption)});
    QVERIFY(normal.waitForFinished(60000));
    QCOMPARE(normal.exitCode(), 0);
    const QStringList atNormal = QString::fromUtf8(normal.readAllStandardOutput())
                                     .split(u'\n', Qt::SkipEmptyParts);

    FixedWindows fixed;
    QVERIFY(fixed.exposed());
    QStringList atDouble;
    for (QWidget *window : fixed.windows()) {
        QCOMPARE(window->devicePixelRatio(), kScale);
        atDouble << layoutLines(window);
    }
    // The lines reach into the frames of every window.
    QCOMPARE(atDouble.filter(QStringLiteral("client/Frame2/list1 ")).size(), 1);
    QCOMPARE(atDouble.filter(QStringLiteral("(window)")).size(), fixed.windows().size());
    QCOMPARE(atDouble.size(), atNormal.size());
    for (qsizetype i = 0; i < atDouble.size(); ++i)
        QCOMPARE(atDouble[i], atNormal[i]);
}

void HiDpiTest::picturesAreSharp_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("opened");

    QTest::newRow("left frame half, before opening")
        << "pic0" << assets::kFrameLeft << 1 << false;
    QTest::newRow("heart") << "Picture1" << assets::kHeart << 0 << true;
    QTest::newRow("smiling face, after Kamiv and India")
        << "img2" << assets::kFaceSmile << 0 << true;
}

void HiDpiTest::picturesAreSharp()
{
    QFETCH(QString, box);
    QFETCH(QString, picture);
    QFETCH(int, border);
    QFETCH(bool, opened);

    Form1Fixture f;
    const auto stopTimers = [&f] {
        for (platform::Timer *timer : f.window->findChildren<platform::Timer *>())
            timer->setEnabled(false);
    };
    stopTimers();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    if (opened) {
        // The frame slides open out of the way, and a result shows a face.
        f.openFrame();
        stopTimers();
        f.refocus(QStringLiteral("Kamiv"), QStringLiteral("India"));
    }
    auto *control = f.window->findChild<QWidget *>(box);
    QVERIFY(control);
    QVERIFY(control->isVisible());

    // The picture's own area, inside the single border some boxes have.
    const QRect inner = control->rect().adjusted(border, border, -border, -border);
    const QRect local = QRect(inner.topLeft(), QSvgRenderer(picture).defaultSize()) & inner;
    QVERIFY(!local.isEmpty());
    const QRect area(control->mapTo(f.window.get(), local.topLeft()), local.size());
    const QRect device(area.topLeft() * kScale, area.size() * kScale);

    const QPixmap shown = f.window->grab();
    QCOMPARE(shown.devicePixelRatio(), kScale);
    QCOMPARE(shown.size(), f.window->size() * kScale);
    control->hide();
    const QImage background = f.window->grab().toImage().copy(device);
    control->show();
    const QImage actual = shown.toImage().copy(device);

    const QImage sharp = drawnOver(background, picture, QPoint(), kScale);
    const QImage normal = drawnOver(background.scaled(area.size(), Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation),
                                    picture, QPoint(), 1);
    const QImage enlarged = normal.scaled(device.size(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);

    const double fromSharp = differingShare(actual, sharp);
    const double fromEnlarged = differingShare(actual, enlarged);
    qInfo("%s: %.2f%% of the pixels off the sharp drawing, %.2f%% off the enlarged one",
          qPrintable(box), 100 * fromSharp, 100 * fromEnlarged);
    QVERIFY2(fromSharp <= kSharpShare, qPrintable(QString::number(fromSharp)));
    // The measure tells the two apart for this picture.
    QVERIFY2(differingShare(sharp, enlarged) >= kEnlargedShare,
             qPrintable(QString::number(differingShare(sharp, enlarged))));
}

void HiDpiTest::linesFillTheirPixelRows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("line");

    // The menu bar's last row, under the menu items and beyond them.
    QTest::newRow("under the menu bar") << "Form1" << "menu bar";
    QTest::newRow("main window's Line1") << "Form1" << "Line1";
    QTest::newRow("About's Line1") << "Form2" << "Line1";
}

void HiDpiTest::linesFillTheirPixelRows()
{
    QFETCH(QString, window);
    QFETCH(QString, line);

    FixedWindows fixed;
    QVERIFY(fixed.exposed());
    QWidget *shown = nullptr;
    for (QWidget *candidate : fixed.windows()) {
        if (QLatin1String(candidate->metaObject()->className()) == window)
            shown = candidate;
    }
    QVERIFY(shown);

    // The one-pixel row, in the window's pixels, and its colour.
    QRect row;
    QColor colour;
    if (line == QLatin1String("menu bar")) {
        auto *bar = shown->findChild<QMenuBar *>();
        QVERIFY(bar);
        row = QRect(bar->mapTo(shown, QPoint(0, bar->height() - 1)), QSize(bar->width(), 1));
        colour = bar->palette().color(QPalette::Dark);
    } else {
        auto *frame = shown->findChild<QFrame *>(line);
        QVERIFY(frame);
        QCOMPARE(frame->height(), 1);
        row = QRect(frame->mapTo(shown, QPoint(0, 0)), frame->size());
        // Lines are in the window-text colour.
        colour = platform::color::kWindowText;
    }

    // Both of its device pixel rows in the line's colour, all along; the
    // device rows just above and below it not, but where another control's
    // border crosses them.
    const QImage image = shown->grab().toImage();
    const int top = int(row.top() * kScale);
    const int left = int(row.left() * kScale);
    const int width = int(row.width() * kScale);
    QStringList faults;
    for (int y = top - 1; y <= top + int(kScale); ++y) {
        int coloured = 0;
        for (int x = left; x < left + width; ++x)
            coloured += image.pixelColor(x, y) == colour;
        const bool inside = y >= top && y < top + int(kScale);
        if (inside ? coloured < width : coloured > width / 10)
            faults << QStringLiteral("device row %1: %2 of %3 pixels in the line's colour")
                          .arg(y).arg(coloured).arg(width);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Started with --print-layout, the program prints the layout lines of the
// windows instead of testing; the test starts it so at normal density.
int main(int argc, char *argv[])
{
    const bool printLayout = argc > 1 && qstrcmp(argv[1], kLayoutOption) == 0;
    if (!printLayout)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    if (printLayout) {
        assets::load();
        platform::applyClassicLook();
        FixedWindows fixed;
        if (!fixed.exposed())
            return 1;
        for (QWidget *window : fixed.windows()) {
            for (const QString &line : layoutLines(window))
                std::printf("%s\n", qPrintable(line));
        }
        return 0;
    }
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
