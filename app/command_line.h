#pragma once

#include <optional>

namespace app {

// Answers --help and --version and refuses a command line the program does
// not take. Called before Qt starts: none of it needs a display. Returns the
// exit code when the program ends here, nothing when it goes on to open its
// windows.
std::optional<int> answerCommandLine(int argc, char *argv[]);

} // namespace app
