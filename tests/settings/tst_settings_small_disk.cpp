#include "settings/settings_store.h"
#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/mount.h>

using settings::SettingsError;
using settings::SettingsStore;

// The settings on a real file system of 64 KiB, full, nearly full or
// read-only, as a user's disk or quota gets. The test runs in a mount namespace of its own
// (see CMakeLists.txt), where it may mount one.
class SettingsSmallDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingIsLostWhenTheDiskRefuses_data();
    void nothingIsLostWhenTheDiskRefuses();

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};

void SettingsSmallDiskTest::init()
{
    const QByteArray path = QFile::encodeName(m_mountPoint.path());
    QVERIFY2(::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") == 0,
             strerror(errno));
    m_mounted = true;
}

void SettingsSmallDiskTest::cleanup()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    m_mounted = false;
}

void SettingsSmallDiskTest::nothingIsLostWhenTheDiskRefuses_data()
{
    // Pages of 4 KiB left free on the disk; -1: the disk is read-only.
    QTest::addColumn<int>("pagesFree");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("lockLeftBehind");

    const QByteArray count = "[load]\ncou=5\n";
    // Two pages, padded with blank lines as an editor may leave them.
    const QByteArray padded = count + QByteArray(6800, '\n');
    for (int pages = 0; pages <= 3; ++pages) {
        QTest::addRow("%d pages free, a short file", pages) << pages << count << false;
        QTest::addRow("%d pages free, a file of two pages", pages) << pages << padded << false;
    }
    QTest::newRow("read-only") << -1 << count << false;
    // An empty lock left by a copy killed while making it, which QSettings
    // would wait on for 30 s.
    QTest::newRow("read-only, a lock left behind") << -1 << count << true;
}

void SettingsSmallDiskTest::nothingIsLostWhenTheDiskRefuses()
{
    QFETCH(int, pagesFree);
    QFETCH(QByteArray, before);
    QFETCH(bool, lockLeftBehind);

    // Each row is a start of its own, with a file of its own: QSettings
    // keeps what it read for the rest of the process, under the file's name.
    const QString folder = m_mountPoint.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/adr.conf");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), before.size());
    file.close();
    if (lockLeftBehind) {
        QFile lock(folder + "/adr.conf.lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    SettingsStore store(folder);
    // Read whole before the disk fills.
    QCOMPARE(store.read(), QStringLiteral("5"));

    if (pagesFree >= 0) {
        QFile filler(m_mountPoint.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        QVERIFY(filler.resize(filler.size() - pagesFree * 4096));
    } else {
        QVERIFY2(::mount(nullptr, QFile::encodeName(m_mountPoint.path()).constData(), nullptr,
                         MS_REMOUNT | MS_RDONLY, nullptr) == 0,
                 strerror(errno));
    }

    const auto [counted, tookMs] = timedWrite(store, "6");
    QVERIFY2(tookMs < 1000, qPrintable(QString::number(tookMs)));
    qInfo("%s", counted ? "counted" : "refused");

    // The new text whole when the start counts, else the old one byte for
    // byte; with room enough the start counts.
    if (pagesFree == 0 || pagesFree == -1)
        QVERIFY(!counted);
    if (pagesFree == 3)
        QVERIFY(counted);
    QFile after(folder + "/adr.conf");
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), counted ? QByteArray("[load]\ncou=6\n") : before);
    QStringList expected{"adr.conf"};
    if (lockLeftBehind)
        expected << "adr.conf.lock";
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             expected);
}

QTEST_GUILESS_MAIN(SettingsSmallDiskTest)
#include "tst_settings_small_disk.moc"
