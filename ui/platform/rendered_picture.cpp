#include "ui/platform/rendered_picture.h"

#include "ui/platform/picture_drawing.h"

#include <QFile>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <array>
#include <cmath>

namespace platform {
namespace {

// The picture as drawn ahead, or a null image when it was not.
QImage drawnAhead(const QString &drawnName, qreal devicePixelRatio)
{
    const QString path = QStringLiteral("%1/%2").arg(QLatin1String(kDrawnPictureFolder), drawnName);
    if (!QFile::exists(path))
        return {};
    QImage image(path, "PNG");
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

bool isWhole(qreal number)
{
    return number >= 1 && std::floor(number) == number;
}

} // namespace

QPixmap renderedPicture(const QString &picturePath, qreal devicePixelRatio)
{
    const QString key =
        QStringLiteral("amberdoor-picture:%1@%2").arg(picturePath).arg(devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image;
        if (isWhole(devicePixelRatio))
            image = drawnAhead(drawnPictureName(pictureName(picturePath), int(devicePixelRatio)),
                               devicePixelRatio);
        if (image.isNull()) {
            QSvgRenderer picture(picturePath);
            image = drawPicture(picture, picture.defaultSize(), devicePixelRatio);
        }
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon pictureIcon(const QString &picturePath)
{
    // Every window with the same icon gets the very same pixmaps. The window
    // system asks each new window's icon for its sizes, and Qt keeps what it
    // hands over in its pixmap cache under the pixmap's own key: icons drawn
    // afresh for every window would fill that cache with copies.
    QIcon icon;
    for (int side : std::array{16, 32, 64}) {
        const QString key = QStringLiteral("amberdoor-icon:%1@%2").arg(picturePath).arg(side);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            QImage image = drawnAhead(drawnIconName(pictureName(picturePath), side), 1);
            if (image.isNull()) {
                QSvgRenderer picture(picturePath);
                image = drawPicture(picture, QSize(side, side), 1);
            }
            pixmap = QPixmap::fromImage(image);
            QPixmapCache::insert(key, pixmap);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace platform
