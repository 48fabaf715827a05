// Draws the program's SVG pictures ahead, as PNG files that the program
// carries beside them:
//
//   render_pictures FOLDER --ratios R... --icons SIDE... -- PICTURE.svg...
//
// writes FOLDER/<name>@<R>x.png, each picture at its own size for each
// device pixel ratio R, and FOLDER/<name>-icon-<SIDE>.png, each picture as a
// square icon. Painting into a QImage needs no window system.

#include "assets/picture_drawing.h"

#include <QDir>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

bool readNumbers(const QStringList &words, QList<int> &numbers)
{
    for (const QString &word : words) {
        bool ok = false;
        const int number = word.toInt(&ok);
        if (!ok || number < 1 || number > 1024)
            return false;
        numbers.append(number);
    }
    return !numbers.isEmpty();
}

bool save(const QImage &image, const QString &file)
{
    return !image.isNull() && image.save(file, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const qsizetype ratiosAt = arguments.indexOf(QStringLiteral("--ratios"));
    const qsizetype iconsAt = arguments.indexOf(QStringLiteral("--icons"));
    const qsizetype picturesAt = arguments.indexOf(QStringLiteral("--"));
    QList<int> ratios;
    QList<int> iconSides;
    if (ratiosAt != 1 || iconsAt <= ratiosAt || picturesAt <= iconsAt
        || !readNumbers(arguments.mid(ratiosAt + 1, iconsAt - ratiosAt - 1), ratios)
        || !readNumbers(arguments.mid(iconsAt + 1, picturesAt - iconsAt - 1), iconSides))
        return fail(QStringLiteral(
            "usage: render_pictures FOLDER --ratios R... --icons SIDE... -- PICTURE.svg..."));

    const QDir folder(arguments.first());
    if (!QDir().mkpath(folder.path()))
        return fail(QStringLiteral("cannot make %1").arg(folder.path()));
    for (const QString &pictureFile : arguments.mid(picturesAt + 1)) {
        QSvgRenderer picture(pictureFile);
        if (!picture.isValid() || picture.defaultSize().isEmpty())
            return fail(QStringLiteral("%1 is not an SVG picture").arg(pictureFile));
        const QString name = assets::pictureName(pictureFile);
        for (int ratio : ratios) {
            const QString file = folder.filePath(assets::drawnPictureName(name, ratio));
            if (!save(assets::drawPicture(picture, picture.defaultSize(), ratio), file))
                return fail(QStringLiteral("cannot write %1").arg(file));
        }
        for (int side : iconSides) {
            const QString file = folder.filePath(assets::drawnIconName(name, side));
            if (!save(assets::drawPicture(picture, QSize(side, side), 1), file))
                return fail(QStringLiteral("cannot write %1").arg(file));
        }
    }
    return EXIT_SUCCESS;
}
