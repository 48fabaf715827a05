#include "app/command_line.h"

#include "app_info.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

// Qt's own options, which Qt reads itself when it starts (QGuiApplication,
// QApplication and the X11 platform). They are named here only so that they
// are not taken for unknown ones.
const QStringList kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "geometry", "icon", "title", "session", "style",
    "stylesheet", "display", "name", "visual", "qmljsdebugger",
};
const QStringList kQtSwitches = {"testability", "widgetcount", "dograb", "nograb"};

constexpr char kHelp[] =
    "Usage: %1 [OPTION]...\n"
    "A love calculator in a pink window: type two names and see how well\n"
    "they go together.\n"
    "\n"
    "  -h, --help     show this help and end\n"
    "      --version  show the version and end\n"
    "\n"
    "Qt's own options, such as -platform NAME and -display DISPLAY, are handed\n"
    "on to Qt; -reverse is refused, the windows being laid out left to right.\n";

// Writes the text to standard output, or says why it could not, for example
// to a full disk or a closed pipe: a version nobody got to read is no success.
int writeOut(const QString &text)
{
    if (std::fputs(qPrintable(text), stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", kName, std::strerror(errno));
    return 1;
}

int refuse(const QString &why)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kName,
                 qPrintable(why), kName);
    return 2;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QCommandLineParser parser;
    // As Qt takes its own options: -platform and --platform alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({QCommandLineOption(QStringList{"h", "help"}), QCommandLineOption("version"),
                       QCommandLineOption("reverse")});
    for (const QString &name : kQtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("value")));
    for (const QString &name : kQtSwitches)
        parser.addOption(QCommandLineOption(name));

    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    if (!parser.parse(arguments))
        return refuse(parser.errorText());

    // The first of these the user gave decides.
    for (const QString &name : parser.optionNames()) {
        if (name == "h" || name == "help")
            return writeOut(QString::fromLatin1(kHelp).arg(kName));
        if (name == "version")
            return writeOut(QStringLiteral("%1 %2\n").arg(kName, kVersion));
        // Qt would mirror the windows, but their controls stand where the
        // design puts them, measured from the left: half of each window
        // would turn round and the other half not.
        if (name == "reverse")
            return refuse(QStringLiteral("option '-reverse' is not offered: the windows are "
                                         "laid out left to right"));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'")
                          .arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

} // namespace app
