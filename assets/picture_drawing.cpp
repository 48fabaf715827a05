#include "assets/picture_drawing.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace assets {

QImage drawPicture(QSvgRenderer &picture, QSize size, qreal devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QString drawnPictureName(const QString &pictureName, int devicePixelRatio)
{
    return QStringLiteral("%1@%2x.png").arg(pictureName).arg(devicePixelRatio);
}

QString drawnIconName(const QString &pictureName, int side)
{
    return QStringLiteral("%1-icon-%2.png").arg(pictureName).arg(side);
}

QString pictureName(const QString &picturePath)
{
    return QFileInfo(picturePath).completeBaseName();
}

} // namespace assets
