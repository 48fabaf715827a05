/*
 * Runs the command-line parser over a table of argument lists and checks the action it picks, its
 * error text and, for a run, the platform and display it keeps; it also checks the version, help
 * and usage texts word for word. parse_data fills the table one row per case, and parse reads each
 * row's columns back by name and compares them with what the parser returns.
 */
#include "app/command_line.h"

#include <QStringList>
#include <QTest>

using app::CommandLine;
using Action = CommandLine::Action;

namespace {

// Each QString becomes its UTF-8 std::string through toStdString, and the vector of them lives
// until the parser returns, since the parser is handed a range built from its begin and end.
CommandLine parse(const QStringList &arguments)
{
    std::vector<std::string> texts;
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    return app::parseCommandLine({texts.begin(), texts.end()});
}

QString optional(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QStringLiteral("<none>");
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void versionNamesTheProgramAndItsVersion();
    void helpListsTheOptions();
};

// Every row must stream its values in this column order and with these types; an empty error text
// means no error is expected.
void CommandLineTest::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");

    const QString none = QStringLiteral("<none>");
    QTest::newRow("nothing: the program runs")
        << QStringList{} << Action::Run << "" << none << none;
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << "" << none << none;
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << "" << none << none;
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << "" << none
                               << none;
    QTest::newRow("--version after Qt options")
        << QStringList{"-nograb", "-platform", "xcb", "--version"} << Action::ShowVersion << ""
        << "xcb" << none;
    // Once --version is seen, the later --help and even the unknown --bogus are not reported.
    QTest::newRow("the first request decides")
        << QStringList{"--version", "--help", "--bogus"} << Action::ShowVersion << "" << none
        << none;
    // The reverse order: the unknown option comes first, so its error wins over the later --help.
    QTest::newRow("a fault before --help decides")
        << QStringList{"--bogus", "--help"} << Action::Refuse << "unknown option '--bogus'"
        << none << none;

    QTest::newRow("unknown long option") << QStringList{"--bogus"} << Action::Refuse
                                         << "unknown option '--bogus'" << none << none;
    QTest::newRow("unknown short option") << QStringList{"-x"} << Action::Refuse
                                          << "unknown option '-x'" << none << none;
    QTest::newRow("options take no value after =")
        << QStringList{"--version=2"} << Action::Refuse << "unknown option '--version=2'" << none
        << none;
    // An option that takes the next argument as its value refuses an attached "=value".
    QTest::newRow("nor do Qt's that take the next argument")
        << QStringList{"-platform=offscreen"} << Action::Refuse
        << "unknown option '-platform=offscreen'" << none << none;
    QTest::newRow("a Qt option's name alone is not an option")
        << QStringList{"platform"} << Action::Refuse << "unexpected argument 'platform'" << none
        << none;
    QTest::newRow("a lone dash") << QStringList{"-"} << Action::Refuse
                                 << "unexpected argument '-'" << none << none;
    QTest::newRow("a file name") << QStringList{"love.txt"} << Action::Refuse
                                 << "unexpected argument 'love.txt'" << none << none;
    QTest::newRow("an empty argument") << QStringList{""} << Action::Refuse
                                       << "unexpected argument ''" << none << none;
    // A lone "--" ends the options and leaves the plain run; any argument after it is refused as
    // unexpected.
    QTest::newRow("-- alone") << QStringList{"--"} << Action::Run << "" << none << none;
    QTest::newRow("after -- nothing is an option")
        << QStringList{"--", "--help"} << Action::Refuse << "unexpected argument '--help'" << none
        << none;
    QTest::newRow("a Qt option without its value")
        << QStringList{"-nograb", "-platform"} << Action::Refuse
        << "option '-platform' needs a value" << none << none;

    // -reverse is refused even after valid options, with this exact message.
    QTest::newRow("-reverse, which would mirror half of each window")
        << QStringList{"-platform", "xcb", "-reverse"} << Action::Refuse
        << "option '-reverse' is not offered: the windows are laid out left to right" << none
        << none;
    QTest::newRow("--reverse") << QStringList{"--reverse"} << Action::Refuse
                               << "option '--reverse' is not offered: the windows are laid out "
                                  "left to right"
                               << none << none;
    QTest::newRow("--help before -reverse decides")
        << QStringList{"--help", "-reverse"} << Action::ShowHelp << "" << none << none;

    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << Action::Run << ""
                               << "offscreen" << none;
    QTest::newRow("--platform, as Qt also takes it")
        << QStringList{"--platform", "wayland"} << Action::Run << "" << "wayland" << none;
    // Only the last -platform is kept, passed as it stands, the ":nograb" part included.
    QTest::newRow("the last -platform counts")
        << QStringList{"-platform", "wayland", "-platform", "xcb:nograb"} << Action::Run << ""
        << "xcb:nograb" << none;
    QTest::newRow("-display") << QStringList{"-display", ":3"} << Action::Run << "" << none
                              << ":3";
    // -qwindowtitle takes the next argument as its value, so "--help" is used up as a title and
    // asks for nothing.
    QTest::newRow("a value that looks like an option")
        << QStringList{"-qwindowtitle", "--help"} << Action::Run << "" << none << none;
    // These switches and valued options are let through, and none of them sets the platform or
    // display.
    QTest::newRow("Qt's switches and options with values")
        << QStringList{"--testability", "-widgetcount", "-nograb", "-dograb",
                       "-geometry", "300x200+10+10", "-qwindowgeometry", "300x200",
                       "-title", "Love", "-qwindowtitle", "Love", "-icon", "heart.png",
                       "-qwindowicon", "heart.png", "-name", "love", "-visual", "32",
                       "-session", "1234", "-platformtheme", "gtk3", "-platformpluginpath",
                       "/opt/plugins", "-plugin", "evdevtouch", "-stylesheet", "pink.qss"}
        << Action::Run << "" << none << none;
    // Unlike -platform, these options accept their value after "=".
    QTest::newRow("Qt's options with a value after =")
        << QStringList{"-style=fusion", "--stylesheet=pink.qss", "-qmljsdebugger=port:3768"}
        << Action::Run << "" << none << none;
    QTest::newRow("-style with its value next") << QStringList{"-style", "fusion"} << Action::Run
                                                << "" << none << none;
}

// QFETCH must use the same names and types as the columns added in parse_data.
void CommandLineTest::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, error);
    QFETCH(QString, platform);
    QFETCH(QString, display);

    const CommandLine parsed = ::parse(arguments);
    QCOMPARE(parsed.action, action);
    QCOMPARE(QString::fromStdString(parsed.error), error);
    // Platform and display are compared only for a run, so the "xcb" in the --version row is never
    // checked.
    if (action == Action::Run) {
        QCOMPARE(optional(parsed.platform), platform);
        QCOMPARE(optional(parsed.display), display);
    }
}

// The macro must expand to a string literal, since it is joined to the literals beside it; the
// text ends with a newline.
void CommandLineTest::versionNamesTheProgramAndItsVersion()
{
    // The version CMake's project has.
    QCOMPARE(QString::fromStdString(app::versionText()),
             QStringLiteral("amberdoor " AMBERDOOR_PROJECT_VERSION "\n"));
}

// The help must open with the usage line, name each listed option and end with a newline; the hint
// shown after a refusal is checked exactly.
void CommandLineTest::helpListsTheOptions()
{
    const QString help = QString::fromStdString(app::helpText());
    QVERIFY(help.startsWith(QStringLiteral("Usage: amberdoor [OPTION]...\n")));
    for (const char *option :
         {"-h, --help", "--version", "-platform", "-display", "-reverse is refused"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QVERIFY(help.endsWith(QLatin1Char('\n')));
    QCOMPARE(QString::fromStdString(app::usageHint()),
             QStringLiteral("Try 'amberdoor --help' for more information.\n"));
}

// The tests need no GUI, so the test main builds no widget application; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
