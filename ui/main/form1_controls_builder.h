#pragma once

#include "ui/main/form1_controls.h"

class QMainWindow;
namespace platform {
class ManualClock;
}

// Creates the main window's controls at their places, with their looks,
// stacking, menus, keyboard order and timers; the timers run on the clock
// given, or on real time.
Form1Controls createForm1Controls(QMainWindow *window, platform::ManualClock *clock);
