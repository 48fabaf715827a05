#include "assets/assets.h"
#include "assets/picture_drawing.h"
#include "assets/rendered_picture.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>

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
    void otherDensitiesAreDrawnNow();
};

namespace {

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage drawnNow(const QString &path, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer picture(path);
    return assets::drawPicture(picture, size.isValid() ? size : picture.defaultSize(),
                                 devicePixelRatio);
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
    const QList<QSize> sizes = {QSize(16, 16), QSize(32, 32), QSize(64, 64)};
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

    const QStringList pictures = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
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

    for (int ratio : {1, 2}) {
        QVERIFY(drawn.exists(assets::drawnPictureName(name, ratio)));
        const QPixmap shown = assets::renderedPicture(path, ratio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(QSvgRenderer(path).defaultSize()));
        const QImage expected = drawnNow(path, {}, ratio);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(premultiplied(shown.toImage()) == premultiplied(expected),
                 qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(ratio)));
    }
    const QIcon icon = assets::pictureIcon(path);
    for (int side : {16, 32, 64}) {
        QVERIFY(drawn.exists(assets::drawnIconName(name, side)));
        const QImage expected = drawnNow(path, QSize(side, side), 1);
        QVERIFY2(premultiplied(icon.pixmap(QSize(side, side)).toImage()) == premultiplied(expected),
                 qPrintable(QStringLiteral("%1 icon at %2").arg(name).arg(side)));
    }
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
