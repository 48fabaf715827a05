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
// designed faces to the ones installed (registerFontSubstitutions). The
// windows' face stays the application's font even when a platform theme
// (qt6ct) sets its own later, as it does once the event loop runs.
void applyClassicLook();

// The classic light colours in every role and every state. Each window sets
// it as its own palette, so that its looks depend on nothing else.
QPalette classicPalette();

} // namespace platform
