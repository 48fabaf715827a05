#include "assets/rendered_picture.h"

#include "assets/drawn_ahead.h"
#include "assets/picture_drawing.h"

#include <QFile>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace assets {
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

// The picture from the pixmap cache, or else as drawn ahead under the given
// name (none: not drawn ahead), or else drawn from the SVG over `size`
// (invalid: the picture's own size); then kept in the cache under `key`.
QPixmap cachedPicture(const QString &key, const QString &picturePath, const QString &drawnName,
                      QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image;
    if (!drawnName.isEmpty())
        image = drawnAhead(drawnName, devicePixelRatio);
    if (image.isNull()) {
        QSvgRenderer picture(picturePath);
        image = drawPicture(picture, size.isValid() ? size : picture.defaultSize(),
                            devicePixelRatio);
    }
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap renderedPicture(const QString &picturePath, qreal devicePixelRatio)
{
    const QString drawnName =
        isWhole(devicePixelRatio)
            ? drawnPictureName(pictureName(picturePath), int(devicePixelRatio))
            : QString();
    return cachedPicture(
        QStringLiteral("amberdoor-picture:%1@%2").arg(picturePath).arg(devicePixelRatio),
        picturePath, drawnName, QSize(), devicePixelRatio);
}

QIcon pictureIcon(const QString &picturePath)
{
    // Every window with the same icon gets the very same pixmaps. The window
    // system asks each new window's icon for its sizes, and Qt keeps what it
    // hands over in its pixmap cache under the pixmap's own key: icons drawn
    // afresh for every window would fill that cache with copies.
    QIcon icon;
    for (int side : kDrawnIconSides)
        icon.addPixmap(cachedPicture(
            QStringLiteral("amberdoor-icon:%1@%2").arg(picturePath).arg(side), picturePath,
            drawnIconName(pictureName(picturePath), side), QSize(side, side), 1));
    return icon;
}

} // namespace assets
