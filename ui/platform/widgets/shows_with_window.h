#pragma once

class QWidget;

namespace platform {

// Whether the widget shows whenever its window shows: neither it nor any
// container up to the window is hidden.
bool showsWithItsWindow(const QWidget *widget);

} // namespace platform
