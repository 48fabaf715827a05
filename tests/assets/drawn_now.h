#pragma once

#include "assets/picture_drawing.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

// The picture as the program draws it from its SVG while it runs, over the
// size given (invalid: its own size); to compare with what was drawn ahead.
inline QImage drawnNow(const QString &pictureFile, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer picture(pictureFile);
    return assets::drawPicture(picture, size.isValid() ? size : picture.defaultSize(),
                               devicePixelRatio);
}

// The same pixels compare equal whatever format they come in.
inline QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
