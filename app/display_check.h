#pragma once

#include "app/command_line.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Finds out, before QApplication exists, whether Qt will be able to open a
// window: without a display Qt does not fail gracefully, it aborts.
namespace app {

// The environment variables that decide where Qt opens its windows.
using Environment = std::map<std::string, std::string>;
Environment displayEnvironment();

// The platform plugins Qt 6 tries in turn: -platform, else QT_QPA_PLATFORM
// (both may list several, separated by ';'), else Wayland when the session
// is a Wayland one, then X11.
std::vector<std::string> platformsToTry(const std::optional<std::string> &platformOption,
                                        const Environment &environment);

// Whether a display server answers there.
struct DisplayProbes
{
    std::function<bool(const std::string &x11Display)> x11Answers;
    std::function<bool(const std::string &waylandSocketPath)> waylandAnswers;
    // Whether Qt has the platform plugin; not asked when not given.
    std::function<bool(const std::string &platform)> pluginExists;
};
DisplayProbes systemDisplayProbes();

// Nothing when one of the platforms Qt tries can open its windows (a
// platform that needs no display server always can); otherwise why none
// can, for the user to read.
std::optional<std::string> unreachableDisplay(const CommandLine &commandLine,
                                              const Environment &environment,
                                              const DisplayProbes &probes);

} // namespace app
