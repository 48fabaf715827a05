#include "form1_fixture.h"

#include "assets/assets.h"
#include "settings/settings_store.h"
#include "ui/main/form1.h"
#include "ui/platform/dialogs/input_box.h"
#include "ui/platform/dialogs/qt_dialogs.h"
#include "ui/platform/look/classic_look.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

// Menus, message and input boxes and tooltips keep the windows' own face
// and size under a desktop's platform theme. A theme is chosen when the
// application starts, so each measurement runs in a process of its own:
// this program started again with --measure opens the boxes of the real
// windows and prints their sizes, once without a theme and once under
// qt6ct with a large serif face and a dark scheme, and the two must agree.

namespace {

using Sizes = QMap<QString, QSize>;

// A box is measured once it has been on show this long: the event loop has
// turned many times, and a theme that changes fonts on its first turn has
// done so.
constexpr int kSettleMs = 150;

// How a --measure run names each face that the application was given.
constexpr char kFaceGiven[] = "face given: ";

// Measures and answers every box that opens while the action runs.
class BoxAnswerer
{
public:
    using Answer = std::function<void(QDialog *box, int index)>;

    explicit BoxAnswerer(Answer answer)
        : m_answer(std::move(answer))
    {
        m_clock.start();
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
    }

    void during(const std::function<void()> &action)
    {
        m_poll.start();
        action();
        m_poll.stop();
    }

private:
    void poll()
    {
        // Boxes come and go on the stack, one after another at the same
        // address: each is told apart by the marks it carries.
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box || box->property(kAnswered).toBool())
            return;
        const QVariant seen = box->property(kSeenAt);
        if (!seen.isValid()) {
            box->setProperty(kSeenAt, m_clock.elapsed());
            return;
        }
        if (m_clock.elapsed() - seen.toLongLong() < kSettleMs)
            return;
        box->setProperty(kAnswered, true);
        m_answer(box, m_index++);
    }

    static constexpr const char *kSeenAt = "measuredBoxSeenAt";
    static constexpr const char *kAnswered = "measuredBoxAnswered";

    Answer m_answer;
    QTimer m_poll;
    QElapsedTimer m_clock;
    int m_index = 0;
};

void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kSettleMs)
        QTest::qWait(10);
}

// The boxes a user meets, opened through the windows' menus and buttons.
Sizes measureBoxes()
{
    Sizes sizes;
    QTemporaryDir folder;
    platform::QtDialogs dialogs;

    {
        // The settings file is damaged: the box that ends the program
        // opens before the main window shows.
        settings::SettingsStore damaged(folder.path());
        QFile file(damaged.filePath());
        if (!file.open(QIODevice::WriteOnly) || file.write("[load]\ncou=abc\n") < 0)
            return {};
        file.close();
        Form1 window(dialogs, damaged);
        BoxAnswerer answerer([&sizes](QDialog *box, int) {
            sizes.insert(QStringLiteral("load error box"), box->size());
            box->accept();
        });
        answerer.during([&] { window.Form_Load(); });
        QFile::remove(damaged.filePath());
    }

    settings::SettingsStore store(folder.path());
    Form1 window(dialogs, store);
    window.Form_Load();
    dialogs.setFallbackParent(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    settle();

    const Form1Controls c = form1Controls(window);
    const auto openOne = [&](const QString &name, const std::function<void()> &action) {
        BoxAnswerer answerer([&sizes, &name](QDialog *box, int) {
            sizes.insert(name, box->size());
            box->accept();
        });
        answerer.during(action);
    };
    openOne(QStringLiteral("Help box"), [&] { c.mnuhelp->trigger(); });
    // CALCULATE with both names empty.
    openOne(QStringLiteral("Error box"), [&] { c.Command1->click(); });

    // The story's opening message, then its seven input boxes, answered as
    // a user would.
    int inputs = 0;
    BoxAnswerer storyAnswerer([&sizes, &inputs](QDialog *box, int) {
        if (qobject_cast<platform::InputBox *>(box)) {
            ++inputs;
            sizes.insert(QStringLiteral("input box %1").arg(inputs), box->size());
            box->findChild<QLineEdit *>()->setText(inputs == 4 ? QStringLiteral("she")
                                                               : QStringLiteral("Ro"));
        } else if (inputs == 0) {
            sizes.insert(QStringLiteral("story's opening box"), box->size());
        }
        box->accept();
    });
    storyAnswerer.during([&] { c.mnustory->trigger(); });
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown != &window && shown->isVisible())
            shown->close();
    }

    const QList<QAction *> menus = window.menuBar()->actions();
    for (QAction *action : menus) {
        QMenu *menu = action->menu();
        if (!menu)
            continue;
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        settle();
        sizes.insert(QStringLiteral("menu ") + action->text().remove(QLatin1Char('&')),
                     menu->size());
        menu->close();
    }

    QToolTip::showText(window.mapToGlobal(QPoint(40, 40)),
                       QStringLiteral("Surprise yourself!!!!!!Click Here......"), &window);
    settle();
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->inherits("QTipLabel") && shown->isVisible())
            sizes.insert(QStringLiteral("tooltip"), shown->size());
    }
    QToolTip::hideText();
    return sizes;
}

// Notes the application's face each time it is given one.
class FacesGiven final : public QObject
{
public:
    QStringList faces;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance()
            && event->type() == QEvent::ApplicationFontChange)
            faces << QApplication::font().family();
        return false;
    }
};

int measure(int argc, char *argv[])
{
    QApplication app(argc, argv);
    assets::load();
    platform::applyClassicLook();
    // Every face that a theme gives the application later. Installed last,
    // it hears of each before the program puts the windows' face back.
    FacesGiven facesGiven;
    app.installEventFilter(&facesGiven);
    const Sizes sizes = measureBoxes();
    QTextStream out(stdout);
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        out << it.key() << '\t' << it.value().width() << 'x' << it.value().height() << '\n';
    for (const QString &face : facesGiven.faces)
        out << kFaceGiven << face << '\n';
    return sizes.isEmpty() ? 1 : 0;
}

} // namespace

class DesktopThemeTest : public QObject
{
    Q_OBJECT

public:
    explicit DesktopThemeTest(QString program)
        : m_program(std::move(program))
    {
    }

private slots:
    void initTestCase();
    void boxesKeepTheirSizeUnderATheme();

private:
    // The sizes a --measure run prints; the theme named, or none.
    Sizes measured(const QString &theme);

    QStringList m_facesGiven;

    QString m_program;
    QTemporaryDir m_config;
};

void DesktopThemeTest::initTestCase()
{
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                           + QStringLiteral("/platformthemes/libqt6ct.so");
    if (!QFile::exists(plugin))
        QSKIP("qt6ct is not installed");
    // A desktop in a large serif face with a dark scheme.
    QVERIFY(m_config.isValid());
    QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("qt6ct")));
    QFile conf(m_config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Appearance]\n"
               "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
               "custom_palette=true\n"
               "style=Fusion\n"
               "[Fonts]\n"
               "fixed=\"DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
               "general=\"DejaVu Serif,15,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
}

Sizes DesktopThemeTest::measured(const QString &theme)
{
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    if (theme.isEmpty())
        env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    else
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), theme);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(m_program, {QStringLiteral("--measure")});
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit
        || run.exitCode() != 0)
        return {};
    Sizes sizes;
    m_facesGiven.clear();
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String(kFaceGiven)))
            m_facesGiven << line.mid(int(std::strlen(kFaceGiven)));
        const QStringList parts = line.split('\t');
        const QStringList size = parts.value(1).split('x');
        if (parts.size() == 2 && size.size() == 2)
            sizes.insert(parts[0], QSize(size[0].toInt(), size[1].toInt()));
    }
    return sizes;
}

void DesktopThemeTest::boxesKeepTheirSizeUnderATheme()
{
    const Sizes plain = measured(QString());
    const Sizes themed = measured(QStringLiteral("qt6ct"));
    // Every box was met: the load error, Help, Error, the story's opening
    // box and its seven input boxes, the two menus and the tooltip.
    QCOMPARE(plain.keys(),
             (QStringList{"Error box", "Help box", "input box 1", "input box 2", "input box 3",
                          "input box 4", "input box 5", "input box 6", "input box 7",
                          "load error box", "menu Help", "menu Options", "story's opening box",
                          "tooltip"}));
    for (auto it = plain.begin(); it != plain.end(); ++it) {
        QVERIFY2(themed.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2x%3 without a theme, %4x%5 under qt6ct")
                                .arg(it.key())
                                .arg(it.value().width())
                                .arg(it.value().height())
                                .arg(themed.value(it.key()).width())
                                .arg(themed.value(it.key()).height())));
    }

    // The theme did reach the process: it gave the application the
    // desktop's face, which the program did not keep.
    QVERIFY2(m_facesGiven.contains(QStringLiteral("DejaVu Serif")),
             qPrintable(QStringLiteral("qt6ct's face never reached the program; faces given: ")
                        + m_facesGiven.join(QStringLiteral(", "))));
}

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--measure") == 0)
            return measure(argc, argv);
    }
    QApplication app(argc, argv);
    DesktopThemeTest test(QCoreApplication::applicationFilePath());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_theme.moc"
