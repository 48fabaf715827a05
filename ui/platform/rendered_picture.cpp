#include "ui/platform/rendered_picture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <array>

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
    QSvgRenderer renderer(picturePath);
    QIcon icon;
    for (int side : std::array{16, 32, 64})
        icon.addPixmap(draw(renderer, QSize(side, side), 1));
    return icon;
}

} // namespace platform
