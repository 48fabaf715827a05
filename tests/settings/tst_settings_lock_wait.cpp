#include "settings/settings_store.h"
#include "settings_files.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using settings::SettingsError;
using settings::SettingsStore;

// The lock that another running copy holds, waited for in real time: briefly,
// and never longer than a start may wait.
class SettingsLockWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void heldLockIsWaitedForBriefly_data();
    void heldLockIsWaitedForBriefly();
};

void SettingsLockWaitTest::heldLockIsWaitedForBriefly_data()
{
    QTest::addColumn<int>("heldMs"); // -1: throughout
    QTest::addColumn<int>("atLeastMs");
    QTest::addColumn<int>("atMostMs");

    QTest::newRow("held by a running copy for 300 ms") << 300 << 250 << 3000;
    // The load error within a few seconds.
    QTest::newRow("held by a running copy throughout") << -1 << 1900 << 3000;
}

void SettingsLockWaitTest::heldLockIsWaitedForBriefly()
{
    QFETCH(int, heldMs);
    QFETCH(int, atLeastMs);
    QFETCH(int, atMostMs);

    QTemporaryDir dir;
    const QByteArray before = "[load]\ncou=5\n";
    writeFile(dir.filePath("adr.conf"), before);
    const QString lockPath = dir.filePath("adr.conf.lock");
    // Another copy's hold on the lock, as QSettings takes it.
    QLockFile holder(lockPath);
    QVERIFY(holder.tryLock());
    std::thread release;
    if (heldMs >= 0)
        release = std::thread([&holder, heldMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
            holder.unlock();
        });

    SettingsStore store(dir.path());
    const auto [counted, tookMs] = timedWrite(store, "6");
    if (release.joinable())
        release.join();

    QCOMPARE(counted, heldMs >= 0);
    QVERIFY2(tookMs >= atLeastMs && tookMs <= atMostMs, qPrintable(QString::number(tookMs)));
    QCOMPARE(readFile(dir.filePath("adr.conf")), counted ? QByteArray("[load]\ncou=6\n") : before);
    // A lock that another copy holds is never taken from it.
    if (!counted)
        QVERIFY(holder.isLocked() && QFileInfo(lockPath).isFile());
    else
        QVERIFY(!QFileInfo::exists(lockPath));
}

QTEST_GUILESS_MAIN(SettingsLockWaitTest)
#include "tst_settings_lock_wait.moc"
