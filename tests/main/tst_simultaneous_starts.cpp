#include "settings/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// A copy of the program started as far as its visit counter (the starter
// beside this test), with the settings under configHome and its temporary
// folder in configHome/tmp.
class Copy
{
public:
    explicit Copy(const QString &configHome, const QStringList &arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        environment.insert(QStringLiteral("HOME"), configHome);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), configHome + QStringLiteral("/run"));
        environment.insert(QStringLiteral("TMPDIR"), configHome + QStringLiteral("/tmp"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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

// Everything in the folder, hidden files included.
QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Real processes on one settings folder: copies started at the same moment
// and copies killed while counting.
class SimultaneousStartsTest : public QObject
{
    Q_OBJECT

private slots:
    void copiesStartedTogetherLeaveAValidCount();
    void copiesKilledWhileCountingLeaveAReadableCount();
};

void SimultaneousStartsTest::copiesStartedTogetherLeaveAValidCount()
{
    // Nothing locks the count from its reading to its writing: copies that
    // read it together write the same next count. None of them fails, the
    // file stays whole, and the count goes up by one at least.
    constexpr int kCopies = 20;
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath("amberdoor"));
    QVERIFY(QDir(home.path()).mkdir("tmp"));
    writeFile(home.filePath("amberdoor/adr.conf"), "[load]\ncou=100\n");

    std::vector<std::unique_ptr<Copy>> started;
    for (int i = 0; i < kCopies; ++i)
        started.push_back(std::make_unique<Copy>(home.path()));
    for (auto &copy : started)
        QCOMPARE(copy->nextLine(), QStringLiteral("ready"));

    for (auto &copy : started)
        copy->go();
    QSet<int> shown;
    for (auto &copy : started) {
        const QString line = copy->nextLine();
        const QStringList words = line.split(u' ');
        QVERIFY2(words.size() == 3 && words[0] == QStringLiteral("counted"), qPrintable(line));
        shown << words[1].toInt();
    }
    for (auto &copy : started)
        QVERIFY(copy->process().waitForFinished());
    qInfo("%d copies showed %lld different counts", kCopies, qint64(shown.size()));

    // Each copy showed a next count, and the file holds one of them.
    for (int count : std::as_const(shown))
        QVERIFY2(count > 100 && count <= 100 + kCopies, qPrintable(QString::number(count)));
    const QByteArray bytes = readFile(home.filePath("amberdoor/adr.conf"));
    QVERIFY2(bytes.startsWith("[load]\ncou=") && bytes.endsWith("\n") && bytes.count('\n') == 2,
             bytes.constData());
    const int stored = bytes.mid(11).trimmed().toInt();
    QVERIFY2(shown.contains(stored), bytes.constData());
    QCOMPARE(entriesIn(home.filePath("amberdoor")), QStringList{"adr.conf"});
    QCOMPARE(entriesIn(home.filePath("tmp")), QStringList());
}
void SimultaneousStartsTest::copiesKilledWhileCountingLeaveAReadableCount()
{
    // AMBERDOOR_TEST_KILLS=200 makes a longer run of it.
    const int kKills = qEnvironmentVariableIntValue("AMBERDOOR_TEST_KILLS") > 0
                           ? qEnvironmentVariableIntValue("AMBERDOOR_TEST_KILLS")
                           : 30;
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir("tmp"));
    const QString settingsPath = home.filePath("amberdoor/adr.conf");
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

        // The old text or the new, whole.
        const QByteArray bytes = readFile(settingsPath);
        QVERIFY2(bytes.startsWith("[load]\ncou=") && bytes.endsWith("\n") && bytes.count('\n') == 2,
                 bytes.constData());
        bool isNumber = false;
        const int count = settings::SettingsStore(home.filePath("amberdoor"))
                              .read()
                              .toInt(&isNumber);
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
    // QSettings alone would wait 30 s on a lock the kill left half made;
    // the bound leaves room for a busy machine.
    QVERIFY2(words[2].toInt() < 5000, qPrintable(words[2]));
    // The lock is gone with the last start. A copy killed while writing may
    // leave its scratch file (the file's name and six letters or digits),
    // which nothing can tell from a user's own file, so it stays; nothing
    // else is left, and nothing in the temporary folder.
    QVERIFY(next.process().waitForFinished());
    const QRegularExpression scratch(QStringLiteral("^adr\\.conf\\.[A-Za-z0-9]{6}$"));
    QStringList left = entriesIn(home.filePath("amberdoor"));
    left.removeIf([&scratch](const QString &name) { return scratch.match(name).hasMatch(); });
    QCOMPARE(left, QStringList{"adr.conf"});
    QCOMPARE(entriesIn(home.filePath("tmp")), QStringList());
}

QTEST_GUILESS_MAIN(SimultaneousStartsTest)
#include "tst_simultaneous_starts.moc"
