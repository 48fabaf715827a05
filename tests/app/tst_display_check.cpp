/*
 * Tests the display check with Qt data-driven tests. platformsToTry turns an optional -platform
 * value and an environment map into the ordered list of Qt platforms to try. unreachableDisplay
 * takes a command line parsed by parseCommandLine and asks injected probes whether each needed X
 * server or Wayland compositor answers. environmentOf turns NAME=value texts into the environment
 * map. FakeServers supplies the probes and records each question, so a row checks both the fault
 * text and which places were asked, in order. A last case checks that displayEnvironment reads the
 * real process environment.
 */
#include "app/display_check.h"

#include <QStringList>
#include <QTest>

using app::CommandLine;
using app::Environment;

namespace {

// Parses "NAME=value" texts.
Environment environmentOf(const QStringList &settings)
{
    Environment environment;
    for (const QString &setting : settings) {
        // A text with no '=' gives indexOf -1. left(-1) then keeps the whole text as the name and
        // mid(0) repeats it as the value. A later setting with the same name overwrites the
        // earlier one.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        environment[setting.left(equals).toStdString()] = setting.mid(equals + 1).toStdString();
    }
    return environment;
}

// Converts the std::string results to a QStringList, keeping their order, so QCOMPARE can print
// both sides when they differ.
QStringList toStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Display servers that answer at the given places only, noting every place
// they were asked about as "x11 <display>" or "wayland <path>"; Qt has a
// plugin for every platform but "bogus".
struct FakeServers
{
    // Places written exactly as answers builds them, such as "x11 :0", taken from the row's
    // answering column.
    QStringList answering;
    // Every question in the order it was asked, duplicates kept. It is compared whole against the
    // row's asked column.
    QStringList asked;

    // The first two lambdas capture this, so the FakeServers must outlive every call made through
    // them. The third probe accepts any platform name but "bogus" and records nothing.
    app::DisplayProbes probes()
    {
        return {[this](const std::string &display) { return answers("x11", display); },
                [this](const std::string &path) { return answers("wayland", path); },
                [](const std::string &platform) { return platform != "bogus"; }};
    }

    // Records the question before answering, so a place that does not answer still shows up in
    // asked. For example, kind "wayland" and place "/run/user/7/wayland-1" give "wayland
    // /run/user/7/wayland-1".
    bool answers(const char *kind, const std::string &place)
    {
        const QString where = QStringLiteral("%1 %2").arg(QLatin1String(kind),
                                                          QString::fromStdString(place));
        asked << where;
        return answering.contains(where);
    }
};

} // namespace

class DisplayCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void platformsToTry_data();
    void platformsToTry();
    void unreachableDisplay_data();
    void unreachableDisplay();
    void readsTheProcessEnvironment();
};

// An empty platformOption stands for no -platform at all. The platforms column is the expected
// list, in the order Qt should try them.
void DisplayCheckTest::platformsToTry_data()
{
    QTest::addColumn<QString>("platformOption");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("platforms");

    QTest::newRow("nothing set: X11, where Qt fails")
        << "" << QStringList{} << QStringList{"xcb"};
    QTest::newRow("an X11 display") << "" << QStringList{"DISPLAY=:0"} << QStringList{"xcb"};
    // With both WAYLAND_DISPLAY and DISPLAY set, Wayland comes first and xcb follows as its
    // fallback.
    QTest::newRow("a Wayland session with XWayland")
        << "" << QStringList{"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0"}
        << QStringList{"wayland", "xcb"};
    QTest::newRow("a Wayland session known by its type only")
        << "" << QStringList{"XDG_SESSION_TYPE=wayland"} << QStringList{"wayland", "xcb"};
    QTest::newRow("an X11 session type") << "" << QStringList{"XDG_SESSION_TYPE=x11"}
                                         << QStringList{"xcb"};
    // A non-empty QT_QPA_PLATFORM replaces the guess from the session entirely, so WAYLAND_DISPLAY
    // is ignored here.
    QTest::newRow("QT_QPA_PLATFORM chooses")
        << "" << QStringList{"QT_QPA_PLATFORM=offscreen", "WAYLAND_DISPLAY=wayland-0"}
        << QStringList{"offscreen"};
    QTest::newRow("QT_QPA_PLATFORM with fallbacks")
        << "" << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << QStringList{"wayland", "xcb"};
    QTest::newRow("an empty QT_QPA_PLATFORM counts as unset")
        << "" << QStringList{"QT_QPA_PLATFORM=", "DISPLAY=:0"} << QStringList{"xcb"};
    // The -platform value is kept whole, including the ':nograb' after the plugin name.
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << "xcb:nograb" << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"xcb:nograb"};
    // Splitting ';wayland;;' gives empty entries at both ends and in between, and only 'wayland'
    // is kept.
    QTest::newRow("empty entries are skipped")
        << ";wayland;;" << QStringList{} << QStringList{"wayland"};
}

void DisplayCheckTest::platformsToTry()
{
    QFETCH(QString, platformOption);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, platforms);

    // Maps the empty text to nullopt, so these rows cannot give an empty -platform;
    // unreachableDisplay_data has a row for that.
    const std::optional<std::string> option =
        platformOption.isEmpty() ? std::nullopt : std::optional(platformOption.toStdString());
    QCOMPARE(toStringList(app::platformsToTry(option, environmentOf(environment))), platforms);
}

// A row holds the arguments, the environment, the places that answer, the expected fault (empty
// for none) and the exact questions asked. Taken together, the rows show that the search stops at
// the first platform that works, and that the faults of every platform tried are joined with '; '.
void DisplayCheckTest::unreachableDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("answering");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("asked");

    // No place answers.
    const QStringList nobody;
    // With no display variable at all, the fault comes without asking any server.
    QTest::newRow("over ssh without X forwarding")
        << QStringList{} << QStringList{"XDG_RUNTIME_DIR=/run/user/1000"} << nobody
        << "neither DISPLAY nor WAYLAND_DISPLAY is set" << QStringList{};
    QTest::newRow("an X server that answers")
        << QStringList{} << QStringList{"DISPLAY=:0"} << QStringList{"x11 :0"} << ""
        << QStringList{"x11 :0"};
    QTest::newRow("an X server that is gone")
        << QStringList{} << QStringList{"DISPLAY=localhost:10.0"} << nobody
        << "the X server at 'localhost:10.0' cannot be reached"
        << QStringList{"x11 localhost:10.0"};
    // -display overrides DISPLAY: only ':5' is asked, never ':0'.
    QTest::newRow("-display instead of DISPLAY")
        << QStringList{"-display", ":5"} << QStringList{"DISPLAY=:0"} << QStringList{"x11 :5"}
        << "" << QStringList{"x11 :5"};
    QTest::newRow("-display alone is enough")
        << QStringList{"-display", ":5"} << QStringList{} << nobody
        << "the X server at ':5' cannot be reached" << QStringList{"x11 :5"};
    // The socket is XDG_RUNTIME_DIR joined with WAYLAND_DISPLAY, so '/run/user/7' and 'wayland-1'
    // give '/run/user/7/wayland-1'. It answers, so ':0' is never asked.
    QTest::newRow("Wayland first, in the runtime folder")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=/run/user/7",
                                        "DISPLAY=:0"}
        << QStringList{"wayland /run/user/7/wayland-1"} << ""
        << QStringList{"wayland /run/user/7/wayland-1"};
    QTest::newRow("Wayland gone, XWayland still there")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=/run/user/7",
                                        "DISPLAY=:0"}
        << QStringList{"x11 :0"} << ""
        << QStringList{"wayland /run/user/7/wayland-1", "x11 :0"};
    QTest::newRow("neither answers: both faults on one line")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=/run/user/7",
                                        "DISPLAY=:0"}
        << nobody
        << "the Wayland compositor at '/run/user/7/wayland-1' cannot be reached; "
           "the X server at ':0' cannot be reached"
        << QStringList{"wayland /run/user/7/wayland-1", "x11 :0"};
    // A WAYLAND_DISPLAY that is already an absolute path is probed as it stands, without
    // XDG_RUNTIME_DIR.
    QTest::newRow("a Wayland socket given by its path")
        << QStringList{"-platform", "wayland"} << QStringList{"WAYLAND_DISPLAY=/tmp/w/compositor"}
        << QStringList{"wayland /tmp/w/compositor"} << ""
        << QStringList{"wayland /tmp/w/compositor"};
    // With only the session type set, the socket name falls back to 'wayland-0' in the runtime
    // folder.
    QTest::newRow("Wayland's default socket name")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=/run/user/7"}
        << QStringList{"wayland /run/user/7/wayland-0"} << ""
        << QStringList{"wayland /run/user/7/wayland-0"};
    // For 'wayland-egl', the missing XDG_RUNTIME_DIR is reported before any question is asked.
    QTest::newRow("Wayland without a runtime folder")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland-egl", "WAYLAND_DISPLAY=wayland-0"}
        << nobody << "XDG_RUNTIME_DIR is not set for the Wayland display 'wayland-0'"
        << QStringList{};
    // WAYLAND_SOCKET means a socket is already handed over, so nothing is probed and there is no
    // fault.
    QTest::newRow("a socket handed over needs no search")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET=5"} << nobody
        << "" << QStringList{};
    // Only xcb is tried, so the Wayland compositor that answers is never asked, and the missing
    // DISPLAY is the fault.
    QTest::newRow("QT_QPA_PLATFORM=xcb without DISPLAY")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0",
                                        "XDG_RUNTIME_DIR=/run/user/7"}
        << QStringList{"wayland /run/user/7/wayland-0"} << "DISPLAY is not set" << QStringList{};
    QTest::newRow("offscreen needs no display")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << nobody << ""
        << QStringList{};
    QTest::newRow("-platform offscreen needs no display")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"} << nobody
        << "" << QStringList{};
    // xcb without DISPLAY fails without a question, and 'minimal' then needs no display, so the
    // result is no fault and nothing asked.
    QTest::newRow("a fallback that needs no display")
        << QStringList{"-platform", "xcb;minimal"} << QStringList{} << nobody << ""
        << QStringList{};
    // An empty -platform is a fault of its own, even though DISPLAY would answer.
    QTest::newRow("an empty -platform")
        << QStringList{"-platform", ""} << QStringList{"DISPLAY=:0"} << QStringList{"x11 :0"}
        << "no platform is named" << QStringList{};
    // The plugin probe decides first: 'bogus' fails it, so ':0' is never asked.
    QTest::newRow("a platform Qt has no plugin for")
        << QStringList{"-platform", "bogus"} << QStringList{"DISPLAY=:0"} << QStringList{"x11 :0"}
        << "Qt has no platform plugin 'bogus'" << QStringList{};
    QTest::newRow("a missing plugin, then X11")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus;xcb", "DISPLAY=:0"}
        << QStringList{"x11 :0"} << "" << QStringList{"x11 :0"};
    // Each platform's fault is joined in list order, the plugin fault before the X11 one.
    QTest::newRow("a missing plugin, then no X server")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus;xcb", "DISPLAY=:0"} << nobody
        << "Qt has no platform plugin 'bogus'; the X server at ':0' cannot be reached"
        << QStringList{"x11 :0"};
}

// Every row's arguments must parse as a plain run; a help or version request would fail the first
// QCOMPARE before the display check runs.
void DisplayCheckTest::unreachableDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, answering);
    QFETCH(QString, fault);
    QFETCH(QStringList, asked);

    std::vector<std::string> texts;
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    const CommandLine commandLine = app::parseCommandLine({texts.begin(), texts.end()});
    QCOMPARE(commandLine.action, CommandLine::Action::Run);

    // servers must stay alive until unreachableDisplay returns, because the probes hold a pointer
    // to it.
    FakeServers servers{answering, {}};
    const std::optional<std::string> found =
        app::unreachableDisplay(commandLine, environmentOf(environment), servers.probes());
    // No fault is compared as an empty QString, which matches the rows whose fault column is "".
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), fault);
    QCOMPARE(servers.asked, asked);
}

// Changes this test process's own environment. DISPLAY is unset so the test can check that the
// returned map leaves it out instead of holding it as empty.
void DisplayCheckTest::readsTheProcessEnvironment()
{
    qputenv("WAYLAND_DISPLAY", "wayland-test");
    qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    qunsetenv("DISPLAY");
    const Environment environment = app::displayEnvironment();
    QCOMPARE(environment.count("DISPLAY"), 0u);
    QCOMPARE(QString::fromStdString(environment.at("WAYLAND_DISPLAY")),
             QStringLiteral("wayland-test"));
    QCOMPARE(QString::fromStdString(environment.at("QT_QPA_PLATFORM")),
             QStringLiteral("wayland;xcb"));
}

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "tst_display_check.moc"
