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

// The resource folder of the pictures drawn ahead.
inline constexpr char kDrawnPictureFolder[] = ":/pictures/drawn";

// File names of the pictures drawn ahead: the picture at its own size at a
// whole device pixel ratio ("heart@2x.png"), and as a square icon
// ("heart-icon-32.png").
QString drawnPictureName(const QString &pictureName, int devicePixelRatio);
QString drawnIconName(const QString &pictureName, int side);

// The name of a picture without its folder and suffix: "heart" for
// ":/pictures/heart.svg".
QString pictureName(const QString &picturePath);

} // namespace assets
