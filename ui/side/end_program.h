#pragma once

// Ends the program at once: the event loop stops and no window's close
// handler runs, so closing the main window's way out does not start again.
void endProgramAtOnce();
