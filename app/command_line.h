#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's own command-line options, read before any window system is
// touched: Qt ends the program when it cannot reach a display, and --help
// and --version must answer without one.
namespace app {

struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // What is wrong with the command line, when it is refused.
    std::string error;
    // Qt's -platform and -display, when given: they choose where the
    // windows open. The last one given counts, as for Qt.
    std::optional<std::string> platform;
    std::optional<std::string> display;
};

// Reads the arguments that follow the program's name, in order: the first
// --help, --version or fault decides. Qt's own options pass through.
CommandLine parseCommandLine(const std::vector<std::string_view> &arguments);

std::string helpText();
std::string versionText();
// The hint printed under an error.
std::string usageHint();

// Answers --help and --version, refuses a wrong command line and makes sure
// a display can be opened. Returns the exit code when the program ends here,
// nothing when it goes on to open its windows.
std::optional<int> handleCommandLine(int argc, char *argv[]);

} // namespace app
