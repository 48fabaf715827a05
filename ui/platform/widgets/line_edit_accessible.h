#pragma once

namespace platform {

// Has assistive technology read every line edit of the process, the ones
// Qt's own boxes make included, through the program's own answers to its
// text questions (see line_edit_accessible.cpp). Called once the
// application exists and before the first line edit is asked anything:
// Qt keeps the first answer it made for a control.
void readLineEditsThroughOwnText();

} // namespace platform
