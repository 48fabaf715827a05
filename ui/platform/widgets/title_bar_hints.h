#pragma once

class QWidget;

namespace platform {

// What a fixed window offers in its title bar and frame.
enum class TitleBarButtons { Close, MinimiseAndClose };

// Asks the window system for exactly these title-bar buttons and for no
// resizing, each time the window shows. Qt's own hints on X11 always offer
// resizing (Motif's resize function and handles), even to a window whose
// smallest and largest sizes are one; written again before the window
// maps, the hints offer moving, closing and, when asked, minimising only.
// Elsewhere Qt's window flags say it all, and this does nothing.
void askForTitleBarButtons(QWidget *window, TitleBarButtons buttons);

} // namespace platform
