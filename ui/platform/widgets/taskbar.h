#pragma once

class QWidget;

namespace platform {

// Asks for no taskbar entry for the window, whether or not it has an owner.
// Call it once the window's flags are set: new flags give the window a new
// native window without the request.
void keepOffTaskbar(QWidget *window);

} // namespace platform
