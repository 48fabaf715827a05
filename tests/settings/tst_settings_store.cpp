#include "settings/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <thread>

using settings::SettingsError;
using settings::SettingsStore;

// The store's guarantees to the user's file. The file on a full or a
// read-only disk is in tst_settings_small_disk, a copy killed while writing
// and copies started together in tst_simultaneous_starts.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void missingKeyReadsEmpty();
    void writtenTextReadsBack();
    void defaultStoreIsPerUser();
    void textsReadBackAsStored_data();
    void textsReadBackAsStored();
    void damagedFileIsNeitherReadNorChanged_data();
    void damagedFileIsNeitherReadNorChanged();
    void valueOtherThanATextIsRefused_data();
    void valueOtherThanATextIsRefused();
    void unwritableFolderThrows();
    void scratchFilesLeftByAKilledCopyAreRemoved();
    void lockIsNeverWaitedOnLong_data();
    void lockIsNeverWaitedOnLong();

private:
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    static QStringList folderListing(const QString &path)
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot);
    }
};

void SettingsStoreTest::missingKeyReadsEmpty()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QCOMPARE(store.read("adr", "load", "cou"), QString());
    writeFile(dir.filePath("adr.conf"), "[load]\nother=1\n");
    QCOMPARE(store.read("adr", "load", "cou"), QString());
}

void SettingsStoreTest::writtenTextReadsBack()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    store.write("adr", "load", "cou", "17");
    QCOMPARE(SettingsStore(dir.path()).read("adr", "load", "cou"), QStringLiteral("17"));
    store.write("adr", "load", "cou", "10000");
    QCOMPARE(store.read("adr", "load", "cou"), QStringLiteral("10000"));
    QCOMPARE(readFile(dir.filePath("adr.conf")), QByteArray("[load]\ncou=10000\n"));
    // QSettings leaves no lock and no scratch file behind.
    QCOMPARE(folderListing(dir.path()), QStringList{"adr.conf"});
}

void SettingsStoreTest::defaultStoreIsPerUser()
{
    QTemporaryDir home;
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    SettingsStore store;
    const QString path = store.filePath("adr");
    store.write("adr", "load", "cou", "3");
    qputenv("XDG_CONFIG_HOME", oldConfigHome);
    // Where earlier versions kept the count, so that it carries over.
    QCOMPARE(path, home.filePath("amberdoor/adr.conf"));
    QCOMPARE(readFile(path), QByteArray("[load]\ncou=3\n"));
}

void SettingsStoreTest::textsReadBackAsStored_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks around") << "  padded  ";
    QTest::newRow("comma") << "a, b";
    QTest::newRow("semicolon") << "x;y";
    QTest::newRow("equals sign") << "k=v";
    QTest::newRow("quotes") << "\"quoted\"";
    QTest::newRow("backslash") << "back\\slash";
    QTest::newRow("at sign first") << "@at";
    QTest::newRow("line break and tab") << "line\nbreak\tand tab";
    QTest::newRow("outside the Basic Multilingual Plane") << QString::fromUtf8("\U0001F600 ok");
    QTest::newRow("right to left") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
}

void SettingsStoreTest::textsReadBackAsStored()
{
    QFETCH(QString, text);

    QTemporaryDir dir;
    writeFile(dir.filePath("adr.conf"), "[load]\ncou=5\n");
    SettingsStore store(dir.path());
    store.write("adr", "load", "name", text);
    QCOMPARE(store.read("adr", "load", "name"), text);
    QCOMPARE(store.read("adr", "load", "cou"), QStringLiteral("5"));
}

void SettingsStoreTest::damagedFileIsNeitherReadNorChanged_data()
{
    QTest::addColumn<QByteArray>("content");
    // "file", or adr.conf a link to a file with the content
    QTest::addColumn<QString>("form");

    // Lines QSettings cannot read, in the entry's section or elsewhere: it
    // would drop them when writing.
    QTest::newRow("# comment") << QByteArray("[load]\ncou=5\n# saved by hand\n") << "file";
    QTest::newRow("line without = in another section")
        << QByteArray("[load]\ncou=5\n[window]\nwide\nheight=3\n") << "file";
    QTest::newRow("line without = before any section")
        << QByteArray("stray words\n[load]\ncou=5\n") << "file";
    QTest::newRow("section header left open") << QByteArray("[load]\ncou=5\n[broken\n") << "file";
    QTest::newRow("a quote for a key") << QByteArray("[load]\ncou=5\n[x]\n\"=\n") << "file";
    // Texts that are not UTF-8: QSettings reads stand-ins for them.
    QTest::newRow("not UTF-8") << QByteArray("[load]\ncou=5\n[names]\nfirst=\xFF\xFE\n") << "file";
    QTest::newRow("ends inside a character") << QByteArray("[load]\ncou=5\n[x]\ny=\xE0") << "file";
    QTest::newRow("a character cut short in the count") << QByteArray("[load]\ncou=5\xC3\n") << "file";
    QTest::newRow("link to a plain text file")
        << QByteArray("Dear diary,\ntoday nothing happened.\n") << "link";
}

void SettingsStoreTest::damagedFileIsNeitherReadNorChanged()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, form);

    QTemporaryDir dir;
    const QString settingsPath = dir.filePath("adr.conf");
    const QString contentPath = form == "file" ? settingsPath : dir.filePath("notes.txt");
    writeFile(contentPath, content);
    if (form == "link")
        QVERIFY(QFile::link(contentPath, settingsPath));
    const QStringList listing = folderListing(dir.path());

    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read("adr", "load", "cou"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("adr", "load", "cou", "6"));
    // Another section's entry is refused alike: the file is one.
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("adr", "other", "key", "6"));

    QCOMPARE(readFile(contentPath), content);
    QCOMPARE(QFileInfo(settingsPath).isSymLink(), form == "link");
    QCOMPARE(folderListing(dir.path()), listing);
}

void SettingsStoreTest::valueOtherThanATextIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");

    // QSettings reads these as a list and a size: as a text, they would
    // read as none, and a first start would write over them.
    QTest::newRow("a list") << QByteArray("[load]\ncou=1, 2\n");
    QTest::newRow("a size") << QByteArray("[load]\ncou=@Size(10 20)\n");
}

void SettingsStoreTest::valueOtherThanATextIsRefused()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    writeFile(dir.filePath("adr.conf"), content);
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read("adr", "load", "cou"));
    QCOMPARE(readFile(dir.filePath("adr.conf")), content);
}

void SettingsStoreTest::unwritableFolderThrows()
{
    // The store's folder cannot be made: a plain file stands in its way.
    QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "not a folder");
    SettingsStore blocked(dir.filePath("blocker"));
    QCOMPARE(blocked.read("adr", "load", "cou"), QString());
    QVERIFY_THROWS_EXCEPTION(SettingsError, blocked.write("adr", "load", "cou", "1"));
    QCOMPARE(readFile(dir.filePath("blocker")), QByteArray("not a folder"));

    // A folder where the settings file should be cannot be read as one.
    QVERIFY(QDir(dir.path()).mkdir("adr.conf"));
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read("adr", "load", "cou"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("adr", "load", "cou", "1"));
    QVERIFY(QFileInfo(dir.filePath("adr.conf")).isDir());
}

void SettingsStoreTest::scratchFilesLeftByAKilledCopyAreRemoved()
{
    // A copy killed while QSettings wrote leaves its scratch file: the
    // file's name and six letters or digits. The next change clears such
    // files away; files that only look alike stay.
    QTemporaryDir dir;
    writeFile(dir.filePath("adr.conf"), "[load]\ncou=5\n");
    const QStringList leftovers{"adr.conf.Ab12Cd", "adr.conf.zzzzzz"};
    for (const QString &name : leftovers)
        writeFile(dir.filePath(name), "[load]\ncou=");
    const QStringList lookalikes{"adr.conf.bak", "adr.conf.Ab12Cd7", "adr.conf.a-b_cd",
                                 "other.conf.Ab12Cd", "adr.conf.lock.rmlock"};
    for (const QString &name : lookalikes)
        writeFile(dir.filePath(name), "kept");

    SettingsStore store(dir.path());
    QCOMPARE(store.read("adr", "load", "cou"), QStringLiteral("5"));
    QCOMPARE(folderListing(dir.path()).size(), 1 + leftovers.size() + lookalikes.size());
    store.write("adr", "load", "cou", "6");

    QStringList expected = lookalikes;
    expected << "adr.conf";
    expected.sort();
    QStringList left = folderListing(dir.path());
    left.sort();
    QCOMPARE(left, expected);
    for (const QString &name : lookalikes)
        QCOMPARE(readFile(dir.filePath(name)), QByteArray("kept"));
}

void SettingsStoreTest::lockIsNeverWaitedOnLong_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<int>("atLeastMs");
    QTest::addColumn<int>("atMostMs");

    // Taken over at once.
    QTest::newRow("left by a copy no longer running") << "dead owner" << true << 0 << 1000;
    QTest::newRow("empty, left by a copy killed while making it") << "empty" << true << 0 << 1000;
    QTest::newRow("garbled") << "garbled" << true << 0 << 1000;
    QTest::newRow("left read-only") << "read-only" << true << 0 << 1000;
    // Waited for while another copy holds it.
    QTest::newRow("held by a running copy for 300 ms") << "held briefly" << true << 250 << 3000;
    // The load error within a few seconds.
    QTest::newRow("held by a running copy throughout") << "held" << false << 1900 << 3000;
    QTest::newRow("a folder") << "folder" << false << 0 << 3000;
}

void SettingsStoreTest::lockIsNeverWaitedOnLong()
{
    QFETCH(QString, lock);
    QFETCH(bool, counts);
    QFETCH(int, atLeastMs);
    QFETCH(int, atMostMs);

    QTemporaryDir dir;
    const QByteArray before = "[load]\ncou=5\n";
    writeFile(dir.filePath("adr.conf"), before);
    const QString lockPath = dir.filePath("adr.conf.lock");

    // Another copy's hold on the lock, as QSettings takes it.
    std::optional<QLockFile> holder;
    std::thread release;
    if (lock == "dead owner") {
        QProcess gone;
        gone.start("true", {});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        writeFile(lockPath, QByteArray::number(pid) + "\ntst_settings_store\n"
                                + QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (lock == "empty") {
        writeFile(lockPath, "");
    } else if (lock == "garbled") {
        writeFile(lockPath, "\x01\x02 not a lock \xFF\n\n\n");
    } else if (lock == "read-only") {
        writeFile(lockPath, "");
        QVERIFY(QFile::setPermissions(lockPath, QFile::ReadOwner));
    } else if (lock == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("adr.conf.lock"));
    } else {
        holder.emplace(lockPath);
        QVERIFY(holder->tryLock());
        if (lock == "held briefly")
            release = std::thread([&holder] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                holder->unlock();
            });
    }

    SettingsStore store(dir.path());
    QElapsedTimer clock;
    clock.start();
    bool counted = false;
    try {
        store.write("adr", "load", "cou", "6");
        counted = true;
    } catch (const SettingsError &) {
    }
    const qint64 tookMs = clock.elapsed();
    if (release.joinable())
        release.join();
    qInfo("%s after %lld ms", counted ? "counted" : "refused", tookMs);

    QCOMPARE(counted, counts);
    QVERIFY2(tookMs >= atLeastMs && tookMs <= atMostMs, qPrintable(QString::number(tookMs)));
    QCOMPARE(readFile(dir.filePath("adr.conf")), counts ? QByteArray("[load]\ncou=6\n") : before);
    // A lock that another copy holds is never taken from it; one that was
    // taken over is let go of.
    if (lock == "held")
        QVERIFY(holder->isLocked() && QFileInfo(lockPath).isFile());
    else if (counts)
        QVERIFY(!QFileInfo::exists(lockPath));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
