#pragma once

#include "ui/main/form1_controls.h"

class QMainWindow;

// Creates the main window's controls at their places, with their looks,
// stacking, menus and keyboard order. The frames below the calculator are
// made hidden, for the window to show when it grows.
Form1Controls createForm1Controls(QMainWindow *window);
