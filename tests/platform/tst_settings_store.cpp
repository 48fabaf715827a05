/*
 * Checks the settings store, which keeps a text under a file name, a section and a key. The file
 * is that name plus .conf, in the folder given or, with none, below XDG_CONFIG_HOME/amberdoor. A
 * missing entry reads as a null text. A folder in the file's place, a folder that cannot be made,
 * a malformed file or a list value throws SettingsError, and a malformed file keeps its bytes.
 */
#include "ui/platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::SettingsError;
using platform::SettingsStore;

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void missingKeyReadsEmpty();
    void writtenTextReadsBack();
    void defaultStoreIsPerUser();
    void unreadableStoreThrows();
    void unwritableStoreThrows();
    void malformedFileIsReportedAndKept();
    void storedListIsNotAText();

private:
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

void SettingsStoreTest::missingKeyReadsEmpty()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    // A missing file reads as a null text, not as an error.
    QCOMPARE(store.read("adr", "load", "cou"), QString());
    QVERIFY(store.read("adr", "load", "cou").isEmpty());
}

void SettingsStoreTest::writtenTextReadsBack()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    store.write("adr", "load", "cou", "17");
    // A second store on the same folder reads the value, so the write has reached the file.
    QCOMPARE(SettingsStore(dir.path()).read("adr", "load", "cou"), QStringLiteral("17"));
    store.write("adr", "load", "cou", "10000");
    QCOMPARE(store.read("adr", "load", "cou"), QStringLiteral("10000"));
    QVERIFY(QFile::exists(dir.filePath("adr.conf")));
}

void SettingsStoreTest::defaultStoreIsPerUser()
{
    QTemporaryDir home;
    // The variable is set before the store is made and is unset again at the end, so later tests
    // see the usual environment.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    SettingsStore store;
    QCOMPARE(store.filePath("adr"), home.filePath("amberdoor/adr.conf"));
    store.write("adr", "load", "cou", "3");
    QVERIFY(QFile::exists(home.filePath("amberdoor/adr.conf")));
    qunsetenv("XDG_CONFIG_HOME");
}

void SettingsStoreTest::unreadableStoreThrows()
{
    // A folder where the settings file should be cannot be read as one.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("adr.conf"));
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read("adr", "load", "cou"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("adr", "load", "cou", "1"));
}

void SettingsStoreTest::unwritableStoreThrows()
{
    // The store's folder cannot be made: a plain file stands in its way.
    QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "not a folder");
    SettingsStore store(dir.filePath("blocker"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("adr", "load", "cou", "1"));
}

void SettingsStoreTest::malformedFileIsReportedAndKept()
{
    QTemporaryDir dir;
    // The open section header and the quote used as a key make the file malformed: both calls
    // throw, and the bytes must stay as written.
    const QByteArray malformed = "[load]\ncou=5\n[broken\n\"=\n";
    writeFile(dir.filePath("adr.conf"), malformed);
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read("adr", "load", "cou"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.write("adr", "load", "cou", "6"));
    QFile file(dir.filePath("adr.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), malformed);
}

void SettingsStoreTest::storedListIsNotAText()
{
    QTemporaryDir dir;
    // The value 1, 2 would be read as a list, so reading it as a text throws.
    writeFile(dir.filePath("adr.conf"), "[load]\ncou=1, 2\n");
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.read("adr", "load", "cou"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
