#include "assets/assets.h"
#include "assets/drawn_ahead.h"
#include "assets/picture_drawing.h"
#include "drawn_now.h"
#include "assets/rendered_picture.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>

// A picture is drawn once for each density and an icon once for each size;
// after that every window that shows the picture or wears the icon gets the
// very same pixmaps. Qt keeps what it hands to the window system in its
// pixmap cache under each pixmap's own key, so pixmaps drawn afresh for
// every window that opens would fill that cache with copies.
class RenderedPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { assets::load(); }
    void pictureIsDrawnOnceForEachDensity_data();
    void pictureIsDrawnOnceForEachDensity();
    void iconsOfOnePictureShareTheirPixmaps_data();
    void iconsOfOnePictureShareTheirPixmaps();
    void drawnAheadLooksAsDrawnNow_data();
    void drawnAheadLooksAsDrawnNow();
    void drawnAheadIsWhatTheProgramAsksFor();
    void otherDensitiesAreDrawnNow();
};

namespace {

template<typename Numbers>
QList<int> listOf(const Numbers &numbers)
{
    return QList<int>(numbers.begin(), numbers.end());
}

template<typename Numbers>
QList<int> sortedListOf(const Numbers &numbers)
{
    QList<int> list = listOf(numbers);
    std::sort(list.begin(), list.end());
    return list;
}

QList<QSize> squares(const QList<int> &sides)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes.append(QSize(side, side));
    return sizes;
}

QStringList programPictures()
{
    return QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
}

} // namespace

void RenderedPictureTest::pictureIsDrawnOnceForEachDensity_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("density");

    QTest::newRow("heart") << assets::kHeart << 1.0;
    QTest::newRow("heart at twice the density") << assets::kHeart << 2.0;
    QTest::newRow("left frame half at 1.5") << assets::kFrameLeft << 1.5;
    QTest::newRow("smiley") << assets::kSmiley << 1.0;
}

void RenderedPictureTest::pictureIsDrawnOnceForEachDensity()
{
    QFETCH(QString, path);
    QFETCH(qreal, density);

    const QPixmap first = assets::renderedPicture(path, density);
    QVERIFY(!first.isNull());
    QCOMPARE(first.devicePixelRatio(), density);
    QCOMPARE(first.deviceIndependentSize(), QSizeF(QSvgRenderer(path).defaultSize()));
    QCOMPARE(assets::renderedPicture(path, density).cacheKey(), first.cacheKey());

    // Another density is another drawing.
    const QPixmap other = assets::renderedPicture(path, density * 2);
    QCOMPARE(other.devicePixelRatio(), density * 2);
    QVERIFY(other.cacheKey() != first.cacheKey());
}

void RenderedPictureTest::iconsOfOnePictureShareTheirPixmaps_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("otherPath");

    QTest::newRow("heart") << assets::kHeart << assets::kSmiley;
    QTest::newRow("smiley") << assets::kSmiley << assets::kHeart;
}

void RenderedPictureTest::iconsOfOnePictureShareTheirPixmaps()
{
    QFETCH(QString, path);
    QFETCH(QString, otherPath);

    const QIcon first = assets::pictureIcon(path);
    const QIcon second = assets::pictureIcon(path);
    const QIcon other = assets::pictureIcon(otherPath);
    const QList<QSize> sizes = squares(listOf(assets::kDrawnIconSides));
    QCOMPARE(first.availableSizes(), sizes);
    QCOMPARE(second.availableSizes(), sizes);
    // What the window system is handed for each size, as it asks a new
    // window's icon for it.
    for (const QSize &size : sizes) {
        const QPixmap pixmap = first.pixmap(size);
        QCOMPARE(pixmap.size(), size);
        QCOMPARE(second.pixmap(size).cacheKey(), pixmap.cacheKey());
        QVERIFY(other.pixmap(size).cacheKey() != pixmap.cacheKey());
        QVERIFY(other.pixmap(size).toImage() != pixmap.toImage());
    }
}

// The pictures the program shows at the usual densities, and its icons,
// come from the build; each must be there and look exactly as the program
// would draw it now, or a changed picture would show its old self.
void RenderedPictureTest::drawnAheadLooksAsDrawnNow_data()
{
    QTest::addColumn<QString>("path");

    const QStringList pictures = programPictures();
    QVERIFY(pictures.contains(QStringLiteral("heart.svg")));
    QVERIFY(pictures.contains(QStringLiteral("frame_left.svg")));
    for (const QString &picture : pictures)
        QTest::newRow(qPrintable(picture)) << QStringLiteral(":/pictures/") + picture;
}

void RenderedPictureTest::drawnAheadLooksAsDrawnNow()
{
    QFETCH(QString, path);
    const QString name = assets::pictureName(path);
    const QDir drawn(QLatin1String(assets::kDrawnPictureFolder));

    for (int ratio : assets::kDrawnRatios) {
        QVERIFY(drawn.exists(assets::drawnPictureName(name, ratio)));
        const QPixmap shown = assets::renderedPicture(path, ratio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(QSvgRenderer(path).defaultSize()));
        const QImage expected = drawnNow(path, {}, ratio);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(premultiplied(shown.toImage()) == premultiplied(expected),
                 qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(ratio)));
    }
    const QIcon icon = assets::pictureIcon(path);
    for (int side : assets::kDrawnIconSides) {
        QVERIFY(drawn.exists(assets::drawnIconName(name, side)));
        const QImage expected = drawnNow(path, QSize(side, side), 1);
        QVERIFY2(premultiplied(icon.pixmap(QSize(side, side)).toImage()) == premultiplied(expected),
                 qPrintable(QStringLiteral("%1 icon at %2").arg(name).arg(side)));
    }
}

// The ratios and icon sides are written once, where the build draws the
// pictures ahead, and the program learns them from there. Should the two
// ever part, the program would draw its icons from the SVG at every start,
// looking just the same; so the drawn files themselves are read here, and
// must be exactly those that the program asks for.
void RenderedPictureTest::drawnAheadIsWhatTheProgramAsksFor()
{
    const QStringList drawnFiles =
        QDir(QLatin1String(assets::kDrawnPictureFolder)).entryList(QDir::Files);
    QVERIFY(!drawnFiles.isEmpty());
    const QRegularExpression iconFile(QStringLiteral("^(.+)-icon-(\\d+)\\.png$"));
    const QRegularExpression ratioFile(QStringLiteral("^(.+)@(\\d+)x\\.png$"));

    QStringList expected;
    for (const QString &picture : programPictures()) {
        const QString name = assets::pictureName(picture);
        QList<int> sides;
        QList<int> ratios;
        for (const QString &file : drawnFiles) {
            const QRegularExpressionMatch icon = iconFile.match(file);
            const QRegularExpressionMatch ratio = ratioFile.match(file);
            if (icon.hasMatch() && icon.captured(1) == name)
                sides.append(icon.captured(2).toInt());
            else if (ratio.hasMatch() && ratio.captured(1) == name)
                ratios.append(ratio.captured(2).toInt());
        }
        std::sort(sides.begin(), sides.end());
        std::sort(ratios.begin(), ratios.end());
        // What the program's icons are made of is what the build drew.
        QList<int> iconSides;
        for (const QSize &size : assets::pictureIcon(QStringLiteral(":/pictures/") + picture)
                                     .availableSizes()) {
            QCOMPARE(size.height(), size.width());
            iconSides.append(size.width());
        }
        QCOMPARE(sortedListOf(iconSides), sides);
        QCOMPARE(sortedListOf(assets::kDrawnIconSides), sides);
        QCOMPARE(sortedListOf(assets::kDrawnRatios), ratios);

        for (int side : sides)
            expected.append(assets::drawnIconName(name, side));
        for (int ratio : ratios)
            expected.append(assets::drawnPictureName(name, ratio));
    }
    // Nothing else lies there: no picture drawn ahead that the program
    // does not have, nor a file under another name that it would never ask
    // for.
    std::sort(expected.begin(), expected.end());
    QStringList found = drawnFiles;
    std::sort(found.begin(), found.end());
    QCOMPARE(found, expected);
}

void RenderedPictureTest::otherDensitiesAreDrawnNow()
{
    for (qreal ratio : {1.25, 1.5, 3.0}) {
        const QPixmap shown = assets::renderedPicture(assets::kFrameRight, ratio);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        // A size that is no whole number of device pixels is rounded.
        QCOMPARE(shown.deviceIndependentSize().toSize(),
                 QSvgRenderer(assets::kFrameRight).defaultSize());
        QVERIFY(premultiplied(shown.toImage()) == premultiplied(drawnNow(assets::kFrameRight, {}, ratio)));
    }
}

QTEST_MAIN(RenderedPictureTest)
#include "tst_rendered_picture.moc"
