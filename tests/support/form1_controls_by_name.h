#pragma once

#include "ui/main/form1_controls.h"

class QMainWindow;

// The main window's controls, found by their design names, as a test sees
// them from outside. The frames below the calculator, and what is in them,
// are there only once the window has grown to show them (MORE>>).
Form1Controls form1ControlsByName(const QMainWindow &window);
