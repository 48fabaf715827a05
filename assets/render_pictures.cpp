// Draws the program's SVG pictures ahead, through the same code that draws
// them while the program runs, and without a window system: as pixels the
// program shows without decoding (FOLDER/<name>@<R>x.pixels), or, with
// --hicolor, as the square icons the package installs, in the hicolor icon
// theme's layout (FOLDER/<SIZE>x<SIZE>/apps/NAME.png).

#include "assets/picture_drawing.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kLargestSide = 1024;

const QString kUsage = QStringLiteral(
    "usage: render_pictures FOLDER --ratios R... -- PICTURE.svg...\n"
    "       render_pictures --hicolor FOLDER NAME --sizes SIZE... -- PICTURE.svg");

int fail(const QString &message)
{
    std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

// The words after the one at `from` and before the one at `to`: at least
// one number, each above 0 and at most kLargestSide; whole ones where whole
// ones are read (sizes), any where fractions are (ratios).
template<typename Number>
bool readNumbers(const QStringList &arguments, qsizetype from, qsizetype to,
                 QList<Number> &numbers)
{
    if (from < 0 || to <= from + 1)
        return false;
    for (const QString &word : arguments.mid(from + 1, to - from - 1)) {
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

int drawPictures(const QStringList &arguments)
{
    const qsizetype ratiosAt = arguments.indexOf(QStringLiteral("--ratios"));
    const qsizetype picturesAt = arguments.indexOf(QStringLiteral("--"));
    QList<qreal> ratios;
    if (ratiosAt != 1 || !readNumbers(arguments, ratiosAt, picturesAt, ratios)
        || picturesAt + 1 >= arguments.size())
        return fail(kUsage);

    const QDir folder(arguments.first());
    if (!QDir().mkpath(folder.path()))
        return fail(QStringLiteral("cannot make %1").arg(folder.path()));
    for (const QString &pictureFile : arguments.mid(picturesAt + 1)) {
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

int drawHicolorIcons(const QStringList &arguments)
{
    const qsizetype sizesAt = arguments.indexOf(QStringLiteral("--sizes"));
    const qsizetype pictureAt = arguments.indexOf(QStringLiteral("--"));
    QList<int> sizes;
    if (sizesAt != 3 || !readNumbers(arguments, sizesAt, pictureAt, sizes)
        || pictureAt + 2 != arguments.size()
        || arguments.at(2).isEmpty() || arguments.at(2).contains(QLatin1Char('/')))
        return fail(kUsage);
    const QString folder = arguments.at(1);
    const QString iconName = arguments.at(2);
    const QString pictureFile = arguments.last();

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
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    if (arguments.isEmpty())
        return fail(kUsage);
    if (arguments.first() == QLatin1String("--hicolor"))
        return drawHicolorIcons(arguments);
    return drawPictures(arguments);
}
