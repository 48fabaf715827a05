#pragma once

#include "ui/side/end_program.h"

#include <functional>

class Form2;

// The way out of the program, started by the main window's close handler,
// which then lets the main window close. Shows a new About window alone,
// without owner, and turns on its end timer once it has appeared. The program
// ends when the end timer fires, or at once when the user closes that window
// (OK or the close box); either way through endProgram.
void runExitSequence();

// The same with the ending given; returns the About window it opened, which
// deletes itself when closed.
Form2 *runExitSequence(std::function<void()> endProgram);
