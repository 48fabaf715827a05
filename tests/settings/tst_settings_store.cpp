#include "settings/settings_store.h"
#include "settings_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <pwd.h>
#include <unistd.h>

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
    void userFolderFollowsTheXdgRules_data();
    void userFolderFollowsTheXdgRules();
    void plainTextsReadBackAsStored_data();
    void plainTextsReadBackAsStored();
    void otherEntriesAreNeverWrittenOver();
    void damagedFileIsNeitherReadNorChanged_data();
    void damagedFileIsNeitherReadNorChanged();
    void valueOtherThanATextIsRefused_data();
    void valueOtherThanATextIsRefused();
    void unwritableFolderThrows();
    void filesBesideTheSettingsStay();
    void lockIsNeverWaitedOnLong_data();
    void lockIsNeverWaitedOnLong();
    void oddThingsInTheFilesPlaceAreRefused_data();
    void oddThingsInTheFilesPlaceAreRefused();
};

void SettingsStoreTest::missingKeyReadsEmpty()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    QCOMPARE(store.read(), QString());
    writeFile(dir.filePath("adr.conf"), "[load]\nother=1\n");
    QCOMPARE(store.read(), QString());
}

void SettingsStoreTest::writtenTextReadsBack()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    store.write("17");
    QCOMPARE(SettingsStore(dir.path()).read(), QStringLiteral("17"));
    store.write("10000");
    QCOMPARE(store.read(), QStringLiteral("10000"));
    QCOMPARE(readFile(dir.filePath("adr.conf")), QByteArray("[load]\ncou=10000\n"));
    // QSettings leaves no lock and no scratch file behind.
    QCOMPARE(folderListing(dir.path()), QStringList{"adr.conf"});
}

void SettingsStoreTest::userFolderFollowsTheXdgRules_data()
{
    // Null: unset. "<tmp>" stands for a fresh folder.
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("home");
    // Where the file is, below <tmp>; empty: below the account's home folder.
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("<tmp>/config") << QByteArray("<tmp>/home")
                                     << QByteArray("config/amberdoor/adr.conf");
    QTest::newRow("XDG_CONFIG_HOME relative") << QByteArray("config") << QByteArray("<tmp>/home")
                                              << QByteArray("home/.config/amberdoor/adr.conf");
    QTest::newRow("XDG_CONFIG_HOME empty") << QByteArray("") << QByteArray("<tmp>/home")
                                           << QByteArray("home/.config/amberdoor/adr.conf");
    QTest::newRow("XDG_CONFIG_HOME not UTF-8")
        << QByteArray("<tmp>/caf\xE9 \xFF") << QByteArray("<tmp>/home")
        << QByteArray("caf\xE9 \xFF/amberdoor/adr.conf");
    QTest::newRow("HOME relative") << QByteArray() << QByteArray("home") << QByteArray();
    QTest::newRow("HOME empty") << QByteArray() << QByteArray("") << QByteArray();
    QTest::newRow("HOME unset") << QByteArray() << QByteArray() << QByteArray();
}

void SettingsStoreTest::userFolderFollowsTheXdgRules()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, expected);

    QTemporaryDir tmp;
    const QByteArray tmpPath = QFile::encodeName(tmp.path());
    const auto setOrUnset = [&tmpPath](const char *name, QByteArray value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.replace("<tmp>", tmpPath));
    };
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldHome = qgetenv("HOME");
    setOrUnset("XDG_CONFIG_HOME", configHome);
    setOrUnset("HOME", home);
    const QByteArray folder = settings::userConfigFolder();
    if (!expected.isEmpty()) {
        const QString workingFolder = QDir::currentPath();
        QDir::setCurrent(tmp.path());
        SettingsStore store;
        store.write("3");
        QDir::setCurrent(workingFolder);
    }
    qputenv("XDG_CONFIG_HOME", oldConfigHome);
    qputenv("HOME", oldHome);

    if (expected.isEmpty()) {
        // Read, never written: the account's own settings are not touched.
        const passwd *account = ::getpwuid(::getuid());
        QVERIFY(account);
        QCOMPARE(folder, QByteArray(account->pw_dir) + "/.config");
        return;
    }
    const QByteArray path = tmpPath + '/' + expected;
    QCOMPARE(folder + "/amberdoor/adr.conf", path);
    std::ifstream file(path.constData(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("[load]\ncou=3\n"));
    // Nothing was made anywhere else, in the working folder included. The
    // names are bytes: QDir neither lists nor removes one that is not UTF-8.
    QByteArrayList made;
    for (const auto &entry : std::filesystem::directory_iterator(tmpPath.toStdString()))
        made << QByteArray::fromStdString(entry.path().filename().string());
    QCOMPARE(made, QByteArrayList{expected.left(expected.indexOf('/'))});
    std::filesystem::remove_all(tmpPath.toStdString() + '/' + made.constFirst().toStdString());
}

void SettingsStoreTest::plainTextsReadBackAsStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("a count") << "10000" << true;
    QTest::newRow("a sign") << "-3" << true;
    QTest::newRow("a fraction") << "1.5" << true;
    QTest::newRow("letters") << "abc" << true;
    // Texts that INI would have to quote or escape are refused.
    QTest::newRow("blanks around") << "  padded  " << false;
    QTest::newRow("comma") << "a, b" << false;
    QTest::newRow("equals sign") << "k=v" << false;
    QTest::newRow("at sign first") << "@at" << false;
    QTest::newRow("line break") << "line\nbreak" << false;
    QTest::newRow("outside ASCII") << QString::fromUtf8("caf\u00E9") << false;
}

void SettingsStoreTest::plainTextsReadBackAsStored()
{
    QFETCH(QString, text);
    QFETCH(bool, stored);

    QTemporaryDir dir;
    const QByteArray before = "[load]\ncou=5\n";
    writeFile(dir.filePath("adr.conf"), before);
    SettingsStore store(dir.path());
    if (stored) {
        store.write(text);
        QCOMPARE(SettingsStore(dir.path()).read(), text);
        QCOMPARE(readFile(dir.filePath("adr.conf")), "[load]\ncou=" + text.toLatin1() + "\n");
    } else {
        QVERIFY_THROWS_EXCEPTION(SettingsError, store.write(text));
        QCOMPARE(readFile(dir.filePath("adr.conf")), before);
    }
}

void SettingsStoreTest::otherEntriesAreNeverWrittenOver()
{
    // The program writes nothing but the count; a file that holds more was
    // written by someone else, and is read but never replaced.
    QTemporaryDir dir;
    const QByteArray before = "[load]\ncou=5\nnote=mine\n[window]\nheight=3\n";
    writeFile(dir.filePath("adr.conf"), before);
    SettingsStore store(dir.path());
    QCOMPARE(store.read(), QStringLiteral("5"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("6"));
    QCOMPARE(readFile(dir.filePath("adr.conf")), before);
    QCOMPARE(folderListing(dir.path()), QStringList{"adr.conf"});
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
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("6"));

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
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read());
    QCOMPARE(readFile(dir.filePath("adr.conf")), content);
}

void SettingsStoreTest::unwritableFolderThrows()
{
    // The store's folder cannot be made: a plain file stands in its way.
    QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "not a folder");
    SettingsStore blocked(dir.filePath("blocker"));
    QCOMPARE(blocked.read(), QString());
    QVERIFY_THROWS_EXCEPTION(SettingsError, blocked.write("1"));
    QCOMPARE(readFile(dir.filePath("blocker")), QByteArray("not a folder"));

    // A folder where the settings file should be cannot be read as one.
    QVERIFY(QDir(dir.path()).mkdir("adr.conf"));
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("1"));
    QVERIFY(QFileInfo(dir.filePath("adr.conf")).isDir());
}

void SettingsStoreTest::filesBesideTheSettingsStay()
{
    // Only the settings file and its lock are the store's. A scratch file
    // that a copy killed while writing left is named like a user's own
    // (the file's name and six letters or digits): it stays too.
    QTemporaryDir dir;
    writeFile(dir.filePath("adr.conf"), "[load]\ncou=5\n");
    const QStringList beside{"adr.conf.backup", "adr.conf.old123", "adr.conf.Ab12Cd",
                             "adr.conf.lock.rmlock", "other.conf"};
    for (const QString &name : beside)
        writeFile(dir.filePath(name), "kept");

    SettingsStore store(dir.path());
    QCOMPARE(store.read(), QStringLiteral("5"));
    store.write("6");

    QCOMPARE(readFile(dir.filePath("adr.conf")), QByteArray("[load]\ncou=6\n"));
    QStringList expected = beside;
    expected << "adr.conf";
    expected.sort();
    QCOMPARE(folderListing(dir.path()), expected);
    for (const QString &name : beside)
        QCOMPARE(readFile(dir.filePath(name)), QByteArray("kept"));
}

void SettingsStoreTest::lockIsNeverWaitedOnLong_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("counts");

    // Taken over at once.
    QTest::newRow("left by a copy no longer running") << "dead owner" << true;
    QTest::newRow("empty, left by a copy killed while making it") << "empty" << true;
    QTest::newRow("garbled") << "garbled" << true;
    QTest::newRow("left read-only") << "read-only" << true;
    // No lock that a copy made: the load error at once, the thing untouched.
    // QLockFile would wait on these for ever, and block on the pipe.
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a dangling link") << "dangling link" << false;
    QTest::newRow("a link to a lock") << "link" << false;
    QTest::newRow("a named pipe") << "pipe" << false;
    QTest::newRow("a socket") << "socket" << false;
}

void SettingsStoreTest::lockIsNeverWaitedOnLong()
{
    QFETCH(QString, lock);
    QFETCH(bool, counts);

    QTemporaryDir dir;
    const QByteArray before = "[load]\ncou=5\n";
    writeFile(dir.filePath("adr.conf"), before);
    const QString lockPath = dir.filePath("adr.conf.lock");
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
    } else if (lock == "dangling link") {
        QVERIFY(QFile::link(dir.filePath("nowhere/lock"), lockPath));
    } else if (lock == "link") {
        writeFile(dir.filePath("elsewhere.lock"), "");
        QVERIFY(QFile::link(dir.filePath("elsewhere.lock"), lockPath));
    } else if (lock == "pipe") {
        QVERIFY(makePipe(lockPath));
    } else if (lock == "socket") {
        QVERIFY(makeSocket(lockPath));
    }
    const QStringList listing = folderListing(dir.path());

    SettingsStore store(dir.path());
    const auto [counted, tookMs] = timedWrite(store, "6");

    QCOMPARE(counted, counts);
    QVERIFY2(tookMs < 1000, qPrintable(QString::number(tookMs)));
    QCOMPARE(readFile(dir.filePath("adr.conf")), counts ? QByteArray("[load]\ncou=6\n") : before);
    // A lock that was taken over is let go of; anything else stays as it was.
    QStringList expected = listing;
    if (counts)
        expected.removeOne("adr.conf.lock");
    QCOMPARE(folderListing(dir.path()), expected);
}

void SettingsStoreTest::oddThingsInTheFilesPlaceAreRefused_data()
{
    QTest::addColumn<QString>("thing");

    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a socket") << "socket";
    QTest::newRow("a dangling link") << "dangling link";
    QTest::newRow("a link to a pipe") << "link to a pipe";
}

void SettingsStoreTest::oddThingsInTheFilesPlaceAreRefused()
{
    QFETCH(QString, thing);

    QTemporaryDir dir;
    const QString path = dir.filePath("adr.conf");
    if (thing == "pipe")
        QVERIFY(makePipe(path));
    else if (thing == "socket")
        QVERIFY(makeSocket(path));
    else if (thing == "dangling link")
        QVERIFY(QFile::link(dir.filePath("nowhere/adr.conf"), path));
    else if (thing == "link to a pipe") {
        QVERIFY(makePipe(dir.filePath("pipe")));
        QVERIFY(QFile::link(dir.filePath("pipe"), path));
    }
    const QStringList listing = folderListing(dir.path());

    SettingsStore store(dir.path());
    QElapsedTimer clock;
    clock.start();
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read());
    const auto [counted, tookMs] = timedWrite(store, "1");
    QVERIFY(!counted);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(folderListing(dir.path()), listing);
    QCOMPARE(QFileInfo(path).isSymLink(), thing.contains("link"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
