#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>

namespace assets {

// Copying a picture is far quicker than drawing its SVG: each is drawn
// lazily, once for each density it is shown at, and cached. At the usual
// densities the build has drawn it ahead.

// The picture drawn at its own size for the given device pixel ratio; its
// deviceIndependentSize() is the picture's size.
QPixmap renderedPicture(const QString &picturePath, qreal devicePixelRatio);

// A window icon is its picture at half, its own and twice its size: 16, 32
// and 64 pixels for the program's 32-pixel pictures. The build draws every
// picture ahead at these ratios (assets/CMakeLists.txt).
inline constexpr std::array kIconRatios{0.5, 1.0, 2.0};

// A window icon of the picture, drawn once: every icon of the same picture
// shares the same pixmaps.
QIcon pictureIcon(const QString &picturePath);

} // namespace assets
