#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

// How the program's SVG pictures become pixels. The pictures shown most are
// drawn ahead, when the program is built, by the very same code that draws
// the others while the program runs, so both look exactly alike.
namespace assets {

// The picture stretched over `size` device-independent pixels, at the given
// number of device pixels per pixel, on a transparent ground.
QImage drawPicture(QSvgRenderer &picture, QSize size, qreal devicePixelRatio);

// The resource folder of the pictures drawn ahead, and the name each goes
// by there: "heart@2x.pixels" for ":/pictures/heart.svg" at twice its size.
inline constexpr char kDrawnPictureFolder[] = ":/pictures/drawn";
QString drawnAheadName(const QString &picturePath, qreal devicePixelRatio);

// A picture drawn ahead is kept as Qt keeps an image's pixels, so that the
// program shows it straight from its own bytes without decoding: the width
// and height as two 32-bit numbers, then the lines of premultiplied ARGB
// pixels, all in the byte order of the machine that builds the program.
QByteArray toDrawnAhead(const QImage &image);
// The image over those bytes (not copied: the image keeps them), at one
// device pixel per pixel.
QImage fromDrawnAhead(const QByteArray &drawnAhead);

} // namespace assets
