#pragma once

#include "ui/main/form1_controls.h"

class QMainWindow;

// Creates the main window's controls at their places, with their looks,
// stacking, menus, keyboard order and timers. The frames below the calculator are left for
// createLowerFrames().
Form1Controls createForm1Controls(QMainWindow *window);

// Creates the frames below the calculator and what is in them, hidden, and
// takes their controls into the window's keyboard order. Nothing in them
// shows at the window's start height, so the window makes them only when it
// first grows to show them, or when they are asked for.
void createLowerFrames(Form1Controls &c);
