#include "assets/assets.h"
#include "assets/picture_drawing.h"
#include "assets/rendered_picture.h"
#include "drawn_now.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QResource>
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
    void drawnAheadIsWhatTheProgramAsksFor();
    void otherDensitiesAreDrawnNow();
};

namespace {

QStringList programPictures()
{
    return QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
}

// The sizes of the picture's window icon, in pixels.
QList<QSize> iconSizes(const QString &path)
{
    QList<QSize> sizes;
    for (qreal ratio : assets::kIconRatios)
        sizes.append(QSvgRenderer(path).defaultSize() * ratio);
    return sizes;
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
    const QList<QSize> sizes{{16, 16}, {32, 32}, {64, 64}};
    QCOMPARE(first.availableSizes(), sizes);
    QCOMPARE(second.availableSizes(), sizes);
    // What the window system is handed for each size, as it asks a new
    // window's icon for it.
    for (const QSize &size : sizes) {
        const QPixmap pixmap = first.pixmap(size);
        QCOMPARE(pixmap.size(), size);
        // The whole picture stretched over the icon's pixels.
        QVERIFY2(premultiplied(pixmap.toImage()) == premultiplied(drawnNow(path, size, 1)),
                 qPrintable(QStringLiteral("%1 icon at %2").arg(path).arg(size.width())));
        QCOMPARE(second.pixmap(size).cacheKey(), pixmap.cacheKey());
        QVERIFY(other.pixmap(size).cacheKey() != pixmap.cacheKey());
        QVERIFY(other.pixmap(size).toImage() != pixmap.toImage());
    }
}

// The pictures the program shows at the usual densities come from the
// build; each must be there and look exactly as the program would draw it
// now, or a changed picture would show its old self.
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
    const QDir drawn(QLatin1String(assets::kDrawnPictureFolder));

    for (qreal ratio : {1, 2}) {
        QVERIFY(drawn.exists(assets::drawnAheadName(path, ratio)));
        const QPixmap shown = assets::renderedPicture(path, ratio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(QSvgRenderer(path).defaultSize()));
        const QImage expected = drawnNow(path, {}, ratio);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(premultiplied(shown.toImage()) == premultiplied(expected),
                 qPrintable(QStringLiteral("%1 at %2x").arg(path).arg(ratio)));
    }
}

// The program finds the pictures drawn ahead by their names: every picture
// is there at every ratio it asks for, and nothing else lies there. At its
// own size each lies unpacked, at a place where Qt may read its pixels as
// 32-bit numbers, and is shown straight from the program's bytes, as is the
// heart at each size of the window icon; the other sizes lie packed.
void RenderedPictureTest::drawnAheadIsWhatTheProgramAsksFor()
{
    QStringList expected;
    for (const QString &picture : programPictures()) {
        const QString path = QStringLiteral(":/pictures/") + picture;
        for (qreal ratio : {0.5, 1.0, 2.0})
            expected.append(assets::drawnAheadName(path, ratio));
        QCOMPARE(assets::pictureIcon(path).availableSizes(), iconSizes(path));
    }
    const QDir drawn(QLatin1String(assets::kDrawnPictureFolder));
    const QStringList found = drawn.entryList(QDir::Files, QDir::Name);
    expected.sort();
    QCOMPARE(found, expected);

    for (const QString &name : found) {
        const QResource drawnAhead(drawn.filePath(name));
        const QImage image = assets::fromDrawnAhead(drawnAhead.uncompressedData());
        QCOMPARE(drawnAhead.uncompressedSize(), qint64(8 + image.sizeInBytes()));
        const bool shownAtStart =
            name.contains(QLatin1String("@1x.")) || name.startsWith(QLatin1String("heart@"));
        if (!shownAtStart) {
            QCOMPARE(drawnAhead.compressionAlgorithm(), QResource::ZstdCompression);
            QVERIFY(drawnAhead.size() < drawnAhead.uncompressedSize());
            continue;
        }
        QCOMPARE(drawnAhead.compressionAlgorithm(), QResource::NoCompression);
        QVERIFY(quintptr(drawnAhead.data()) % alignof(quint32) == 0);
        // Over the program's bytes, not a copy of them.
        QCOMPARE(image.constBits(), drawnAhead.data() + 8);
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
