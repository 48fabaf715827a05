// Runs the real program with options and without a display, as a person
// would from a terminal or over ssh.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program's path; init checks that it exists before each test.
const QString kProgram = QStringLiteral(AMBERDOOR_PROGRAM);
const QString kVersion = QStringLiteral(AMBERDOOR_PROJECT_VERSION);
// Ends every refusal on stderr; the refused helper appends it after the line giving the reason.
const QString kUsageHint = QStringLiteral("Try 'amberdoor --help' for more information.\n");
// The expected --help text. It is compared whole, after escaping, so any change to the help output
// must be made here too.
const QString kHelp = QStringLiteral(
    "Usage: amberdoor [OPTION]...\n"
    "A love calculator in a pink window: type two names and see how well\n"
    "they go together.\n"
    "\n"
    "  -h, --help     show this help and end\n"
    "      --version  show the version and end\n"
    "\n"
    "Qt's own options, such as -platform NAME and -display DISPLAY, are handed\n"
    "on to Qt; -reverse is refused, the windows being laid out left to right.\n");

// The files below the folder.
QStringList filesBelow(const QString &folder)
{
    // Hidden files are included, so even a dot-file written under the settings folder counts as a
    // visit.
    QStringList files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    return files;
}

// An X display number that no server holds here.
QString unservedX11Display()
{
    // Returns the first number from 500 to 599 that has neither an X socket nor a lock file in
    // /tmp, or an empty string if all of them are taken.
    for (int number = 500; number < 600; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return {};
}

} // namespace

// Each test starts the built program as a child process and checks its exit code, its output and
// its settings folder.
class ProgramOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void endsBeforeAnyWindow_data();
    void endsBeforeAnyWindow();
    void qtOptionsReachQt_data();
    void qtOptionsReachQt();
    void outputThatCannotBeWrittenIsAFault();

private:
    // Starts the program with its own settings folder, in a session with no
    // display but what the given NAME=value settings add.
    void start(QProcess &program, const QStringList &arguments, const QStringList &environment);

    // Recreated in init, so each test starts with an empty settings folder. The unique_ptr lets
    // the old folder be deleted and a new one made.
    std::unique_ptr<QTemporaryDir> m_config;
    // One runtime folder for the whole test object, given to every run as XDG_RUNTIME_DIR, so
    // Wayland looks for its socket in a fresh temporary folder.
    QTemporaryDir m_runtime;
};

// A failed check here stops that test before the program is started.
void ProgramOptionsTest::init()
{
    QVERIFY2(QFile::exists(kProgram), qPrintable(kProgram));
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    QVERIFY(m_runtime.isValid());
}

void ProgramOptionsTest::start(QProcess &program, const QStringList &arguments,
                               const QStringList &environment)
{
    // Starts from the real environment but removes each variable that could reach a real display
    // or change Qt's logging, so the host's session cannot leak in. XDG_CONFIG_HOME points at this
    // test's settings folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                             "XDG_SESSION_TYPE", "QT_LOGGING_RULES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // The name is the text before the first '='. section(..., 1) keeps everything after that '=',
    // so 'QT_LOGGING_RULES=qt.qpa.*=false' keeps its second '='.
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(env);
    program.start(kProgram, arguments);
    // On failure, the report shows QProcess's own reason for not starting.
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
}

// Rows for runs that must end by themselves: exit 0 for help or version, 2 for a refused command
// line, and 1 when no display opens. output and errors are patterns that must match all of stdout
// and all of stderr.
void ProgramOptionsTest::endsBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    // Patterns for the whole of each output.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // Literal texts are escaped so that characters such as '.' or '(' match only themselves.
    const QString version =
        QRegularExpression::escape(QStringLiteral("amberdoor %1\n").arg(kVersion));
    const QString help = QRegularExpression::escape(kHelp);
    // Rows given this could open an offscreen window, so they show that option handling ends the
    // run before Qt gets that far.
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    const auto refused = [](const QString &why) {
        return QRegularExpression::escape("amberdoor: " + why + "\n" + kUsageHint);
    };

    QTest::newRow("--version without a display") << QStringList{"--version"} << QStringList{} << 0
                                                 << version << "";
    QTest::newRow("--help without a display") << QStringList{"--help"} << QStringList{} << 0
                                              << help << "";
    QTest::newRow("-h where a window could open") << QStringList{"-h"} << offscreen << 0 << help
                                                  << "";
    QTest::newRow("--version after Qt's options")
        << QStringList{"-platform", "xcb", "-nograb", "--version"} << QStringList{} << 0
        << version << "";
    // Only the first of --version, --help and -reverse is acted on, so -reverse is not refused
    // here.
    QTest::newRow("the first request decides")
        << QStringList{"--version", "--help", "-reverse"} << offscreen << 0 << version << "";
    QTest::newRow("--help before -reverse decides")
        << QStringList{"--help", "-reverse"} << QStringList{} << 0 << help << "";
    // A refusal names the option without its dashes and is followed by the usage hint.
    QTest::newRow("an unknown option")
        << QStringList{"--bogus"} << offscreen << 2 << "" << refused("Unknown option 'bogus'.");
    QTest::newRow("an unknown option without a display")
        << QStringList{"-x"} << QStringList{} << 2 << "" << refused("Unknown option 'x'.");
    // Refusing an unknown option wins over a later --help.
    QTest::newRow("an unknown option before --help")
        << QStringList{"--bogus", "--help"} << QStringList{} << 2 << ""
        << refused("Unknown option 'bogus'.");
    QTest::newRow("--version takes no value")
        << QStringList{"--version=2"} << QStringList{} << 2 << ""
        << refused("Unexpected value after '--version'.");
    const QString reverse =
        QStringLiteral("option '-reverse' is not offered: the windows are laid out left to right");
    QTest::newRow("-reverse") << QStringList{"-reverse"} << offscreen << 2 << ""
                              << refused(reverse);
    QTest::newRow("--reverse after Qt's options")
        << QStringList{"-platform", "xcb", "--reverse"} << QStringList{} << 2 << ""
        << refused(reverse);
    QTest::newRow("an argument") << QStringList{"Kamiv"} << offscreen << 2 << ""
                                 << refused(QStringLiteral("unexpected argument 'Kamiv'"));
    QTest::newRow("a lone dash") << QStringList{"-"} << QStringList{} << 2 << ""
                                 << refused(QStringLiteral("unexpected argument '-'"));
    // After '--', even '--help' is a plain argument, and plain arguments are refused.
    QTest::newRow("after -- nothing is an option")
        << QStringList{"--", "--help"} << QStringList{} << 2 << ""
        << refused(QStringLiteral("unexpected argument '--help'"));
    // '-display' comes last and has no value to take.
    QTest::newRow("a Qt option without its value")
        << QStringList{"-nograb", "-display"} << offscreen << 2 << ""
        << refused(QStringLiteral("Missing value after '-display'."));

    // Qt's own account of what failed follows the colon.
    const auto noDisplay = [](const QString &why) {
        // Builds a pattern, not a literal text. why is inserted as given, which lets noPlugin add
        // '.*' for whatever else Qt prints after its message.
        return "amberdoor: cannot open a display: " + why + "\n";
    };
    // Shared by the X11 rows, so each of them uses the same display number that nobody serves.
    const QString unserved = unservedX11Display();
    const QString x11 = QStringLiteral("could not connect to display %1").arg(unserved);
    const QString wayland =
        QRegularExpression::escape("Failed to create wl_display (No such file or directory)");
    const QString noPlugin =
        noDisplay(QRegularExpression::escape(R"(Could not find the Qt platform plugin "bogus")")
                  + ".*");
    // With no display variable at all, the X11 message has no display name after it.
    QTest::newRow("no display at all")
        << QStringList{} << QStringList{} << 1 << ""
        << noDisplay(QStringLiteral("could not connect to display"));
    QTest::newRow("an X display nobody serves")
        << QStringList{} << QStringList{"DISPLAY=" + unserved} << 1 << "" << noDisplay(x11);
    // A host name before the display number makes X11 connect over the network instead of through
    // the local socket.
    QTest::newRow("an X display over the network nobody serves")
        << QStringList{} << QStringList{"DISPLAY=127.0.0.1" + unserved} << 1 << ""
        << noDisplay("could not connect to display 127.0.0.1" + unserved);
    QTest::newRow("-display nobody serves")
        << QStringList{"-nograb", "-display", unserved} << QStringList{} << 1 << ""
        << noDisplay(x11);
    // -platform wayland overrides DISPLAY, so only the Wayland failure is reported.
    QTest::newRow("-platform wayland without a compositor")
        << QStringList{"-platform", "wayland"} << QStringList{"DISPLAY=" + unserved} << 1 << ""
        << noDisplay(wayland);
    QTest::newRow("a Wayland compositor that is not there")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland",
                                        "WAYLAND_DISPLAY=amberdoor-no-compositor"}
        << 1 << "" << noDisplay(wayland);
    // Both are tried, Wayland first, and their failures appear joined by '; '.
    QTest::newRow("neither Wayland nor X11 answers")
        << QStringList{}
        << QStringList{"WAYLAND_DISPLAY=amberdoor-no-compositor", "DISPLAY=" + unserved}
        << 1 << "" << noDisplay(wayland + "; " + x11);
    QTest::newRow("-platform Qt has no plugin for")
        << QStringList{"-platform", "bogus"} << QStringList{} << 1 << "" << noPlugin;
    QTest::newRow("QT_QPA_PLATFORM Qt has no plugin for")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus"} << 1 << "" << noPlugin;
    // The ':size=5' suffix does not hide that the plugin name is unknown, and -platform overrides
    // the offscreen setting.
    QTest::newRow("-platform with options Qt has no plugin for")
        << QStringList{"-platform", "bogus:size=5"} << offscreen << 1 << "" << noPlugin;
    // With Qt's platform logging turned off, Qt's own reason is not available, and a general text
    // takes its place.
    QTest::newRow("Qt's warnings silenced")
        << QStringList{}
        << QStringList{"DISPLAY=" + unserved, "QT_LOGGING_RULES=qt.qpa.*=false"} << 1 << ""
        << noDisplay(QStringLiteral("Qt could not start a platform plugin"));
}

void ProgramOptionsTest::endsBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess program;
    start(program, arguments, environment);
    // Allows 30 seconds for a run that should end at once. A timeout means the program went on to
    // open a window or hung.
    QVERIFY2(program.waitForFinished(30000), "the program is still running");
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // An abort would end it with a signal instead.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // QVERIFY2 rather than QCOMPARE, so that a wrong exit code shows stderr.
    QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
    // anchoredPattern makes the match cover all of stdout, so any extra line fails the row.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(output)).match(out).hasMatch(),
             qPrintable(out));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(errors)).match(err).hasMatch(),
             qPrintable(err));
    // No visit was counted.
    QCOMPARE(filesBelow(m_config->path()), QStringList());
}

// Rows where Qt must take the platform it was told and the program must keep running. said is text
// expected somewhere in stderr; it is empty when nothing is required, and an empty QString is
// contained in any text.
void ProgramOptionsTest::qtOptionsReachQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    // What Qt says while it starts, handed on.
    QTest::addColumn<QString>("said");

    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << QStringList{}
                               << QString();
    QTest::newRow("--platform and more of Qt's options")
        << QStringList{"--platform", "offscreen", "-nograb", "-style", "fusion",
                       "-qwindowtitle", "Love"}
        << QStringList{} << QString();
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"}
        << QString();
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=minimal;offscreen"} << QString();
    QTest::newRow("QT_QPA_PLATFORM naming a missing plugin first")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus;offscreen"}
        << R"(Could not find the Qt platform plugin "bogus")";
    QTest::newRow("-- alone") << QStringList{"--"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
                              << QString();
    // '--help' here is the value of -qwindowtitle, so it must not bring up the help.
    QTest::newRow("a value that looks like an option")
        << QStringList{"-platform", "offscreen", "-qwindowtitle", "--help"} << QStringList{}
        << QString();
    QTest::newRow("Qt's options with a value after =")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--stylesheet=pink.qss",
                       "-qmljsdebugger=port:3768"}
        << QStringList{} << QString();
    // Each option given a value here must take that value, or the value would be refused as an
    // unexpected argument.
    QTest::newRow("Qt's other switches and options with values")
        << QStringList{"-platform", "offscreen", "--testability", "-widgetcount", "-dograb",
                       "-geometry", "300x200+10+10", "-qwindowgeometry", "300x200", "-title",
                       "Love", "-icon", "heart.png", "-qwindowicon", "heart.png", "-name",
                       "love", "-visual", "32", "-session", "1234", "-platformtheme", "gtk3",
                       "-platformpluginpath", "/nowhere"}
        << QStringList{} << QString();
}

void ProgramOptionsTest::qtOptionsReachQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, said);

    // Without a display the program only gets as far as counting its visit
    // when Qt took the platform it was told.
    QProcess program;
    start(program, arguments, environment);
    // Waits up to 20 seconds for the first settings file or for the program to end, whichever
    // comes first.
    QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(m_config->path()).isEmpty()
                                 || program.state() == QProcess::NotRunning,
                             20000);
    // Read before kill, because killing ends the run either way. A program that ended by itself
    // fails the row and shows its stderr.
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(running, qPrintable(errors));
    QVERIFY(!filesBelow(m_config->path()).isEmpty());
    QVERIFY2(errors.contains(said), qPrintable(errors));
}

// /dev/full can be opened, but every write to it fails with ENOSPC. The program's write of its
// version therefore fails, and it must say so on stderr and exit with 1.
void ProgramOptionsTest::outputThatCannotBeWrittenIsAFault()
{
    // As `amberdoor --version > /dev/full`: a version nobody got to read is
    // no success.
    QProcess program;
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    start(program, {QStringLiteral("--version")}, {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("amberdoor: cannot write the output: No space left on device\n"));
}

QTEST_GUILESS_MAIN(ProgramOptionsTest)
#include "tst_program_options.moc"
