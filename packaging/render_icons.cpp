// Renders the program's icon, an SVG picture, at the pixel sizes that
// desktops look for in the hicolor icon theme:
//
//   render_icons PICTURE.svg FOLDER NAME SIZE...
//
// writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size, the picture
// centred in the square with its proportions kept on a transparent ground.
// Painting into a QImage needs no window system and no QGuiApplication.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLargestSize = 1024;

QImage render(QSvgRenderer &picture, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF drawn = picture.viewBoxF().size();
    drawn.scale(size, size, Qt::KeepAspectRatio);
    const QRectF target((size - drawn.width()) / 2, (size - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture.render(&painter, target);
    return image;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "render_icons: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5)
        return fail(QStringLiteral("usage: render_icons PICTURE.svg FOLDER NAME SIZE..."));
    const QString pictureFile = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);

    QSvgRenderer picture(pictureFile);
    if (!picture.isValid() || picture.viewBoxF().isEmpty())
        return fail(QStringLiteral("%1 is not an SVG picture").arg(pictureFile));

    for (int index = 4; index < argc; ++index) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[index]).toInt(&ok);
        if (!ok || size < 1 || size > kLargestSize)
            return fail(QStringLiteral("%1 is not a size from 1 to %2")
                            .arg(QString::fromLocal8Bit(argv[index])).arg(kLargestSize));
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(sizeFolder, name);
        if (!QDir().mkpath(sizeFolder) || !render(picture, size).save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return EXIT_SUCCESS;
}
