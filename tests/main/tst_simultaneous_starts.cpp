#include "stored_text.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr uid_t kNobody = 65534;

// A copy of the program started as far as its visit counter (the starter
// beside this test), with the settings under configHome.
class Copy
{
public:
    explicit Copy(const QString &configHome, const QStringList &arguments = {},
                  bool asNobody = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        environment.insert(QStringLiteral("HOME"), configHome);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), configHome + QStringLiteral("/run"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (asNobody) {
            m_process.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                    _exit(99);
            });
        }
        m_process.start(QStringLiteral(VISIT_COUNTER_STARTER), arguments);
    }

    ~Copy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The next line the copy prints, without its line end; empty when none
    // came in time.
    QString nextLine(int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine()) {
            if (clock.elapsed() > timeoutMs || !m_process.waitForReadyRead(100)) {
                if (clock.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                    return m_process.canReadLine() ? nextLine(0) : QString();
            }
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    void go()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten();
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Real processes on one settings folder: copies started at the same moment,
// copies killed while counting, and a folder that cannot be written.
class SimultaneousStartsTest : public QObject
{
    Q_OBJECT

private slots:
    void copiesStartedTogetherCountEach_data();
    void copiesStartedTogetherCountEach();
    void copiesKilledWhileCountingLeaveAReadableCount();
    void staleLockInAReadOnlyFolderGivesTheLoadError();
};

void SimultaneousStartsTest::copiesStartedTogetherCountEach_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("fileMiB"); // 0: the count alone
    QTest::addColumn<int>("slowestMs"); // the longest a copy may take

    QTest::newRow("twenty on a file of one line") << 20 << 0 << 5000;
    // Each copy reads, checks and writes all of it while the others wait:
    // a tenth of a second each here, some seconds for the last under load.
    QTest::newRow("ten on a file of 5 MiB") << 10 << 5 << 30000;
}

void SimultaneousStartsTest::copiesStartedTogetherCountEach()
{
    QFETCH(int, copies);
    QFETCH(int, fileMiB);
    QFETCH(int, slowestMs);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir("amberdoor"));
    QByteArray settings = "[load]\ncou=100\n";
    if (fileMiB > 0) {
        settings += "[notes]\n";
        for (int line = 0; settings.size() < fileMiB << 20; ++line)
            settings += "n" + QByteArray::number(line) + "=a visit on a summer day\n";
    }
    writeFile(home.filePath("amberdoor/adr.conf"), settings);

    std::vector<std::unique_ptr<Copy>> started;
    for (int i = 0; i < copies; ++i)
        started.push_back(std::make_unique<Copy>(home.path()));
    for (auto &copy : started)
        QCOMPARE(copy->nextLine(), QStringLiteral("ready"));

    QElapsedTimer clock;
    clock.start();
    for (auto &copy : started)
        copy->go();
    QStringList shown;
    qint64 slowestLoadMs = 0;
    for (auto &copy : started) {
        const QStringList words = copy->nextLine().split(u' ');
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[0], QStringLiteral("counted"));
        shown << words[1];
        slowestLoadMs = std::max(slowestLoadMs, words[2].toLongLong());
    }
    const qint64 allDoneMs = clock.elapsed();
    for (auto &copy : started)
        QVERIFY(copy->process().waitForFinished());
    qInfo("%d copies counted within %lld ms of being let go; the slowest load took %lld ms",
          copies, allDoneMs, slowestLoadMs);

    // Each copy saw a count of its own: every start counted once.
    std::sort(shown.begin(), shown.end());
    QStringList expected;
    for (int count = 101; count <= 100 + copies; ++count)
        expected << QStringLiteral("0%1").arg(count);
    QCOMPARE(shown, expected);
    settings::SettingsStore homeStore(home.filePath("amberdoor"));
    QCOMPARE(storedText(homeStore, "adr", "load", "cou"),
             QString::number(100 + copies));
    // Each copy holds the lock for a moment; none was held up for long.
    QVERIFY2(slowestLoadMs < slowestMs, qPrintable(QString::number(slowestLoadMs)));
}

void SimultaneousStartsTest::copiesKilledWhileCountingLeaveAReadableCount()
{
    // AMBERDOOR_TEST_KILLS=200 makes a longer run of it.
    const int kKills = qEnvironmentVariableIntValue("AMBERDOOR_TEST_KILLS") > 0
                           ? qEnvironmentVariableIntValue("AMBERDOOR_TEST_KILLS")
                           : 30;
    QTemporaryDir home;
    settings::SettingsStore store(home.filePath("amberdoor"));
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("kill moments drawn with seed %u", seed);

    int lastCount = 0;
    for (int kill = 0; kill < kKills && !QTest::currentTestFailed(); ++kill) {
        Copy copy(home.path(), {QStringLiteral("--keep-counting")});
        QCOMPARE(copy.nextLine(), QStringLiteral("ready"));
        copy.go();
        QVERIFY(copy.nextLine().startsWith(QStringLiteral("counted ")));
        QThread::usleep(random.bounded(20000));
        copy.process().kill();
        QVERIFY(copy.process().waitForFinished());

        const QByteArray bytes = readFile(store.filePath("adr"));
        QVERIFY2(bytes.startsWith("[load]\ncou="), bytes.constData());
        bool isNumber = false;
        const int count = storedText(store, "adr", "load", "cou").toInt(&isNumber);
        QVERIFY(isNumber);
        QVERIFY2(count >= lastCount, qPrintable(QStringLiteral("%1 after %2").arg(count).arg(lastCount)));
        lastCount = count;
    }

    qInfo("left in the folder: %s",
          qPrintable(QDir(home.filePath("amberdoor")).entryList(QDir::Files | QDir::Hidden).join(", ")));
    // Whatever lock the last kill left behind, the next start is not held up.
    Copy next(home.path());
    QCOMPARE(next.nextLine(), QStringLiteral("ready"));
    next.go();
    const QStringList words = next.nextLine().split(u' ');
    QCOMPARE(words.size(), 3);
    QCOMPARE(words[0], QStringLiteral("counted"));
    QCOMPARE(words[1].toInt(), lastCount + 1);
    qInfo("%d kills, the count reached %d; the start after them took %s ms", kKills, lastCount,
          qPrintable(words[2]));
    QVERIFY(words[2].toInt() < 1000);
    // Whatever scratch files the kills left, that start cleared them away.
    QVERIFY(next.process().waitForFinished());
    QCOMPARE(QDir(home.filePath("amberdoor")).entryList(QDir::AllEntries | QDir::Hidden
                                                        | QDir::NoDotAndDotDot),
             QStringList({"adr.conf", "adr.conf.lock"}));
}

void SimultaneousStartsTest::staleLockInAReadOnlyFolderGivesTheLoadError()
{
    // Root may write anywhere: the copy then runs as nobody.
    const bool asNobody = geteuid() == 0;
    QTemporaryDir home;
    const QString folder = home.filePath("amberdoor");
    QVERIFY(QDir(home.path()).mkdir("amberdoor"));
    const QByteArray settings = "[load]\ncou=5\n";
    writeFile(folder + "/adr.conf", settings);
    QProcess gone;
    gone.start("true", {});
    QVERIFY(gone.waitForStarted());
    const QByteArray lock = QByteArray::number(gone.processId()) + "\namberdoor\n"
                            + QSysInfo::machineHostName().toUtf8() + "\n";
    QVERIFY(gone.waitForFinished());
    writeFile(folder + "/adr.conf.lock", lock);
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                          | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(home.path(), readable | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(folder, readable));
    // Qt's own place for the copy's runtime files, which must be its own.
    QVERIFY(QDir(home.path()).mkdir("run"));
    QVERIFY(QFile::setPermissions(home.filePath("run"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (asNobody)
        QCOMPARE(chown(QFile::encodeName(home.filePath("run")).constData(), kNobody, kNobody), 0);

    Copy copy(home.path(), {}, asNobody);
    QCOMPARE(copy.nextLine(), QStringLiteral("ready"));
    copy.go();
    const QStringList words = copy.nextLine().split(u' ');
    QFile::setPermissions(folder, readable | QFile::WriteOwner);
    QCOMPARE(words.size(), 2);
    QCOMPARE(words[0], QStringLiteral("load-error"));
    qInfo("load error after %s ms%s", qPrintable(words[1]), asNobody ? " (run as nobody)" : "");
    QVERIFY(words[1].toInt() < 3000);
    QVERIFY(copy.process().waitForFinished());
    QCOMPARE(readFile(folder + "/adr.conf"), settings);
    QCOMPARE(readFile(folder + "/adr.conf.lock"), lock);
}

QTEST_GUILESS_MAIN(SimultaneousStartsTest)
#include "tst_simultaneous_starts.moc"
