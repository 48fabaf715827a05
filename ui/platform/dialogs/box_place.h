#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a box's frame goes: its middle over the middle of `over` (its
// owner's frame, or the screen), then moved the least that keeps the whole
// frame on `screen` (an empty screen area leaves it where it is centred).
// `frame` is the box's size with the window manager's frame around it.
QPoint centredFramePlace(QSize frame, const QRect &over, const QRect &screen);

// The part of the screen a box may cover: the screen's available area, or
// the whole screen while a window manager that is starting up announces an
// empty one.
QRect boxScreenArea(const QRect &available, const QRect &whole);

// Moves a box that is about to show to its place: centred over its owner's
// window, or over the screen when it has none, and whole on the screen. The
// box's own frame is not known before it shows: the owner's, or that of
// another window on show, stands in for it.
void placeBox(QWidget *box);

} // namespace platform
