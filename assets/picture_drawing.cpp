#include "assets/picture_drawing.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cstring>

namespace assets {

using Size = std::array<qint32, 2>;

QImage drawPicture(QSvgRenderer &picture, QSize size, qreal devicePixelRatio)
{
    // Stretched over the device pixels rather than through the painter's
    // device pixel ratio, which a painter takes as 1 when it is smaller: the
    // window icon drawn at half size would show a quarter of its picture.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) * devicePixelRatio));
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QString drawnAheadName(const QString &picturePath, qreal devicePixelRatio)
{
    return QStringLiteral("%1@%2x.pixels")
        .arg(QFileInfo(picturePath).completeBaseName())
        .arg(devicePixelRatio);
}

QByteArray toDrawnAhead(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Size size{pixels.width(), pixels.height()};
    QByteArray drawnAhead(reinterpret_cast<const char *>(size.data()), sizeof size);
    drawnAhead.append(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes());
    return drawnAhead;
}

QImage fromDrawnAhead(const QByteArray &drawnAhead)
{
    Size size;
    std::memcpy(size.data(), drawnAhead.constData(), sizeof size);
    auto *kept = new QByteArray(drawnAhead);
    return QImage(reinterpret_cast<const uchar *>(kept->constData()) + sizeof size, size[0],
                  size[1], QImage::Format_ARGB32_Premultiplied,
                  [](void *bytes) { delete static_cast<QByteArray *>(bytes); }, kept);
}

} // namespace assets
