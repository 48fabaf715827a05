#include "ui/platform/rendered_picture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <array>
#include <optional>

namespace platform {
namespace {

QPixmap draw(QSvgRenderer &renderer, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

} // namespace

QPixmap renderedPicture(const QString &picturePath, qreal devicePixelRatio)
{
    const QString key =
        QStringLiteral("amberdoor-picture:%1@%2").arg(picturePath).arg(devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QSvgRenderer renderer(picturePath);
        pixmap = draw(renderer, renderer.defaultSize(), devicePixelRatio);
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
    std::optional<QSvgRenderer> renderer;
    for (int side : std::array{16, 32, 64}) {
        const QString key = QStringLiteral("amberdoor-icon:%1@%2").arg(picturePath).arg(side);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            if (!renderer)
                renderer.emplace(picturePath);
            pixmap = draw(*renderer, QSize(side, side), 1);
            QPixmapCache::insert(key, pixmap);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace platform
