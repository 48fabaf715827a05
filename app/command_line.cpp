#include "app/command_line.h"

#include "app/display_check.h"
#include "app/quoted.h"
#include "app_info.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace app {

namespace {

using namespace std::string_view_literals;

// Qt's own options that QGuiApplication, QApplication and the X11 platform
// plugin of Qt 6 take from the command line. Qt accepts each with one dash
// or two.
constexpr std::array kQtOptionsWithValue = {
    "platform"sv, "platformpluginpath"sv, "platformtheme"sv, "plugin"sv,
    "qwindowgeometry"sv, "qwindowicon"sv, "qwindowtitle"sv, "geometry"sv, "icon"sv,
    "title"sv, "session"sv, "style"sv, "stylesheet"sv, "display"sv, "name"sv, "visual"sv,
};
constexpr std::array kQtSwitches = {
    "testability"sv, "widgetcount"sv, "dograb"sv, "nograb"sv,
};
// Options that carry their value after '='.
constexpr std::array kQtJoinedOptions = {
    "style="sv, "stylesheet="sv, "qmljsdebugger="sv,
};

bool isOneOf(const auto &names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

bool startsWithOneOf(const auto &prefixes, std::string_view name)
{
    return std::ranges::any_of(
        prefixes, [name](std::string_view prefix) { return name.starts_with(prefix); });
}

CommandLine refuse(std::string error)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = std::move(error);
    return refused;
}

// Writes the text to standard output; false when it could not be written,
// for example to a full disk or a closed pipe.
bool writeOut(const std::string &text)
{
    return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
}

void writeError(const std::string &text)
{
    std::fputs(text.c_str(), stderr);
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string_view> &arguments)
{
    CommandLine commandLine;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-')
            return refuse("unexpected argument " + quoted(argument));
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            commandLine.action = CommandLine::Action::ShowHelp;
            return commandLine;
        }
        if (argument == "--version") {
            commandLine.action = CommandLine::Action::ShowVersion;
            return commandLine;
        }

        std::string_view name = argument.substr(1);
        if (name.starts_with('-'))
            name.remove_prefix(1);
        // Qt would mirror the windows, but their controls stand where the
        // design puts them, measured from the left: half of each window
        // would turn round and the other half not.
        if (name == "reverse")
            return refuse("option " + quoted(argument)
                          + " is not offered: the windows are laid out left to right");
        if (isOneOf(kQtSwitches, name) || startsWithOneOf(kQtJoinedOptions, name))
            continue;
        if (!isOneOf(kQtOptionsWithValue, name))
            return refuse("unknown option " + quoted(argument));
        if (index + 1 == arguments.size())
            return refuse("option " + quoted(argument) + " needs a value");
        const std::string_view value = arguments[++index];
        if (name == "platform")
            commandLine.platform = std::string(value);
        else if (name == "display")
            commandLine.display = std::string(value);
    }
    return commandLine;
}

std::string helpText()
{
    return std::string("Usage: ") + kName + " [OPTION]...\n"
           "A love calculator in a pink window: type two names and see how well\n"
           "they go together.\n"
           "\n"
           "  -h, --help     show this help and end\n"
           "      --version  show the version and end\n"
           "\n"
           "Qt's own options, such as -platform NAME and -display DISPLAY, are handed\n"
           "on to Qt; -reverse is refused, the windows being laid out left to right.\n";
}

std::string versionText()
{
    return std::string(kName) + " " + kVersion + "\n";
}

std::string usageHint()
{
    return std::string("Try '") + kName + " --help' for more information.\n";
}

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion: {
        const bool help = commandLine.action == CommandLine::Action::ShowHelp;
        if (writeOut(help ? helpText() : versionText()))
            return 0;
        writeError(std::string(kName) + ": cannot write the output: " + std::strerror(errno)
                   + "\n");
        return 1;
    }
    case CommandLine::Action::Refuse:
        writeError(std::string(kName) + ": " + commandLine.error + "\n" + usageHint());
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    if (const auto why = unreachableDisplay(commandLine, displayEnvironment(),
                                            systemDisplayProbes())) {
        writeError(std::string(kName) + ": cannot open a display: " + *why + "\n");
        return 1;
    }
    return std::nullopt;
}

} // namespace app
