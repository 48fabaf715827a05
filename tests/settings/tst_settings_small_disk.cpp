#include "settings/settings_error.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/mount.h>

using settings::SettingsError;
using settings::SettingsStore;

// The settings on a real file system of 64 KiB, full or read-only, as a
// user's disk or quota gets. The test runs in a mount namespace of its own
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
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QByteArray>("before");

    const QByteArray count = "[load]\ncou=5\n";
    // Long enough that the changed file needs a page more than the old one.
    const QByteArray longer = count + "[x]\nnote=" + QByteArray(4080, 'n') + "\n";
    QTest::newRow("full") << "full" << count;
    QTest::newRow("full, the file a page long") << "full" << longer;
    QTest::newRow("read-only") << "read-only" << count;
    // An empty lock left by a copy killed while making it, which QSettings
    // would wait on for 30 s.
    QTest::newRow("read-only, a lock left behind") << "read-only, lock" << count;
    QTest::newRow("room for the count") << "room" << count;
}

void SettingsSmallDiskTest::nothingIsLostWhenTheDiskRefuses()
{
    QFETCH(QString, disk);
    QFETCH(QByteArray, before);

    // Each row is a start of its own, with a file of its own: QSettings
    // keeps a change it could not write for the rest of the process, under
    // the file's name.
    const QString folder = m_mountPoint.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/adr.conf");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), before.size());
    file.close();
    if (disk.endsWith(", lock")) {
        QFile lock(folder + "/adr.conf.lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    SettingsStore store(folder);
    // Read whole before the disk fills.
    QCOMPARE(store.read("adr", "load", "cou"), QStringLiteral("5"));

    if (disk == "full") {
        QFile filler(m_mountPoint.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    } else if (disk.startsWith("read-only")) {
        QVERIFY2(::mount(nullptr, QFile::encodeName(m_mountPoint.path()).constData(), nullptr,
                         MS_REMOUNT | MS_RDONLY, nullptr) == 0,
                 strerror(errno));
    }

    QElapsedTimer clock;
    clock.start();
    bool counted = false;
    try {
        store.write("adr", "load", "cou", "6");
        counted = true;
    } catch (const SettingsError &) {
    }
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(counted, disk == "room");
    QFile after(folder + "/adr.conf");
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), disk == "room" ? QByteArray("[load]\ncou=6\n") : before);
    QStringList expected{"adr.conf"};
    if (disk.endsWith(", lock"))
        expected << "adr.conf.lock";
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             expected);
}

QTEST_GUILESS_MAIN(SettingsSmallDiskTest)
#include "tst_settings_small_disk.moc"
