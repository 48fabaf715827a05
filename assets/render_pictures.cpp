// Draws the program's SVG pictures ahead, through the same code that draws
// them while the program runs, and without a window system: as pixels the
// program shows without decoding (FOLDER/<name>@<R>x.pixels), or, with
// --hicolor, as the square icons the package installs, in the hicolor icon
// theme's layout (FOLDER/<SIZE>x<SIZE>/apps/NAME.png).

#include "assets/picture_drawing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kLargestSide = 1024;

const QString kUsage = QStringLiteral(
    "usage: render_pictures --ratios R,... FOLDER PICTURE.svg...\n"
    "       render_pictures --hicolor NAME --sizes SIZE,... FOLDER PICTURE.svg");

int fail(const QString &message)
{
    std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

// The numbers between the commas: at least one, each above 0 and at most
// kLargestSide; whole ones where whole ones are read (sizes), any where
// fractions are (ratios).
template<typename Number>
bool readNumbers(const QString &words, QList<Number> &numbers)
{
    for (const QString &word : words.split(u',')) {
        bool ok = false;
        const double number = word.toDouble(&ok);
        if (!ok || number <= 0 || number > kLargestSide || Number(number) != number)
            return false;
        numbers.append(Number(number));
    }
    return true;
}

bool saveDrawnAhead(const QImage &image, const QString &file)
{
    const QByteArray pixels = assets::toDrawnAhead(image);
    QFile drawnAhead(file);
    return !image.isNull() && drawnAhead.open(QIODevice::WriteOnly)
           && drawnAhead.write(pixels) == pixels.size() && drawnAhead.flush();
}

// The SVG picture in the file, or null (having said why) when it is none.
std::unique_ptr<QSvgRenderer> readPicture(const QString &pictureFile)
{
    auto picture = std::make_unique<QSvgRenderer>(pictureFile);
    if (!picture->isValid() || picture->defaultSize().isEmpty()) {
        fail(QStringLiteral("%1 is not an SVG picture").arg(pictureFile));
        return nullptr;
    }
    return picture;
}

int drawPictures(const QDir &folder, const QList<qreal> &ratios, const QStringList &pictureFiles)
{
    if (!QDir().mkpath(folder.path()))
        return fail(QStringLiteral("cannot make %1").arg(folder.path()));
    for (const QString &pictureFile : pictureFiles) {
        const auto picture = readPicture(pictureFile);
        if (!picture)
            return EXIT_FAILURE;
        for (qreal ratio : ratios) {
            const QString file = folder.filePath(assets::drawnAheadName(pictureFile, ratio));
            if (!saveDrawnAhead(assets::drawPicture(*picture, picture->defaultSize(), ratio), file))
                return fail(QStringLiteral("cannot write %1").arg(file));
        }
    }
    return EXIT_SUCCESS;
}

int drawHicolorIcons(const QString &folder, const QString &iconName, const QList<int> &sizes,
                     const QString &pictureFile)
{
    const auto picture = readPicture(pictureFile);
    if (!picture)
        return EXIT_FAILURE;
    // Drawn over the whole square, as the program draws its window icons: a
    // picture of other proportions would come out stretched.
    const QSize pictureSize = picture->defaultSize();
    if (pictureSize.width() != pictureSize.height())
        return fail(QStringLiteral("%1 is %2 by %3 pixels: an icon is drawn from a square picture")
                        .arg(pictureFile).arg(pictureSize.width()).arg(pictureSize.height()));

    for (int size : sizes) {
        const QDir sizeFolder(QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size));
        const QString file = sizeFolder.filePath(iconName + QStringLiteral(".png"));
        if (!QDir().mkpath(sizeFolder.path())
            || !assets::drawPicture(*picture, QSize(size, size), 1).save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(
        {{"ratios", {}, "R,..."}, {"hicolor", {}, "NAME"}, {"sizes", {}, "SIZE,..."}});
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() < 2)
        return fail(kUsage);
    const QString folder = parser.positionalArguments().first();
    const QStringList pictureFiles = parser.positionalArguments().mid(1);
    if (parser.isSet("hicolor")) {
        const QString iconName = parser.value("hicolor");
        QList<int> sizes;
        if (!readNumbers(parser.value("sizes"), sizes) || pictureFiles.size() != 1
            || iconName.isEmpty() || iconName.contains(u'/'))
            return fail(kUsage);
        return drawHicolorIcons(folder, iconName, sizes, pictureFiles.first());
    }
    QList<qreal> ratios;
    if (!readNumbers(parser.value("ratios"), ratios))
        return fail(kUsage);
    return drawPictures(QDir(folder), ratios, pictureFiles);
}
