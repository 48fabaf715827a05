#include "assets/rendered_picture.h"

#include "assets/picture_drawing.h"

#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

namespace assets {
namespace {

// The picture at `ratio` times its own size, drawn ahead or else now.
QImage drawnImage(const QString &picturePath, qreal ratio)
{
    const QResource drawnAhead(QStringLiteral("%1/%2").arg(QLatin1String(kDrawnPictureFolder),
                                                           drawnAheadName(picturePath, ratio)));
    if (drawnAhead.isValid())
        return fromDrawnAhead(drawnAhead.uncompressedData());
    QSvgRenderer picture(picturePath);
    return drawPicture(picture, picture.defaultSize(), ratio);
}

QPixmap cachedPicture(const QString &key, const QString &picturePath, qreal ratio,
                      qreal shownRatio)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(drawnImage(picturePath, ratio));
    pixmap.setDevicePixelRatio(shownRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap renderedPicture(const QString &picturePath, qreal devicePixelRatio)
{
    return cachedPicture(
        QStringLiteral("amberdoor-picture:%1@%2").arg(picturePath).arg(devicePixelRatio),
        picturePath, devicePixelRatio, devicePixelRatio);
}

QIcon pictureIcon(const QString &picturePath)
{
    // Every window with the same icon gets the very same pixmaps. The window
    // system asks each new window's icon for its sizes, and Qt keeps what it
    // hands over in its pixmap cache under the pixmap's own key: icons drawn
    // afresh for every window would fill that cache with copies.
    QIcon icon;
    for (qreal ratio : kIconRatios)
        icon.addPixmap(cachedPicture(
            QStringLiteral("amberdoor-icon:%1@%2").arg(picturePath).arg(ratio), picturePath,
            ratio, 1));
    return icon;
}

} // namespace assets
