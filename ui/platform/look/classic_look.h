#pragma once

#include <QPalette>

namespace platform {

// The program's own look, the same on every desktop: Qt's built-in
// "Windows" style (flat faces in the colours the windows give, frame
// captions standing on the frame line) and the classic light colours for
// everything the windows leave to the system. Set in code, it wins over a
// style chosen with QT_STYLE_OVERRIDE or -style, over a platform theme and
// over a dark colour scheme.
//
// Call once, after the QApplication is made and before any window is; the
// tests call it too, so that they see what a user sees. It also maps the
// designed faces to the ones installed (registerFontSubstitutions).
void applyClassicLook();

// Call before the QApplication is made: the program then takes no fonts,
// colours or icons from the desktop's platform theme. A theme such as
// qt6ct sets the application's font once the event loop runs, after
// applyClassicLook, and menus, message and input boxes and tooltips would
// grow in the desktop's face; with this the theme leaves the program alone.
void declineDesktopLooks();

// The classic light colours in every role and every state. Each window sets
// it as its own palette, so that its looks depend on nothing else.
QPalette classicPalette();

} // namespace platform
