#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace assets {

// The program's pictures are drawn as SVG. Drawing one takes far longer
// than copying it, so each picture is drawn once for each density it is
// shown at, and then copied: a window that opens again, or a picture that
// moves, costs no drawing, and a picture that is never shown is never read.
// At the usual densities and icon sizes the pictures come drawn ahead, from
// the program's build, and only need unpacking.

// The picture drawn at its own size for the given device pixel ratio; its
// deviceIndependentSize() is the picture's size.
QPixmap renderedPicture(const QString &picturePath, qreal devicePixelRatio);

// A window icon of the picture at the usual icon sizes, drawn once: every
// icon of the same picture shares the same pixmaps.
QIcon pictureIcon(const QString &picturePath);

} // namespace assets
