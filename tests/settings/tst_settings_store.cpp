#include "stored_text.h"
#include "settings/config_folder.h"
#include "settings/file_writing.h"
#include "settings/settings_store.h"
#include "settings/settings_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <pwd.h>
#include <unistd.h>
#include <thread>

using settings::SettingsError;
using settings::SettingsStore;

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void missingKeyReadsEmpty();
    void writtenTextReadsBack();
    void defaultStoreIsPerUser();
    void userFolderFollowsTheXdgRules_data();
    void userFolderFollowsTheXdgRules();
    void unreadableStoreThrows();
    void unwritableStoreThrows();
    void malformedFileIsReportedAndKept();
    void storedListIsNotAText();
    void damagedFileIsNeitherReadNorChanged_data();
    void damagedFileIsNeitherReadNorChanged();
    void onlyTheEntryChanges_data();
    void onlyTheEntryChanges();
    void textsReadBackAsStored_data();
    void textsReadBackAsStored();
    void linkToSettingsIsFollowed();
    void aRefusedWriteStepKeepsTheFile_data();
    void aRefusedWriteStepKeepsTheFile();
    void temporaryFolderIsNeverUsed_data();
    void temporaryFolderIsNeverUsed();
    void scratchFilesLeftByAKilledCopyAreRemoved();
    void lockIsNeverWaitedOnLong_data();
    void lockIsNeverWaitedOnLong();
    void aQueueThatMovesIsWaitedThrough();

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

    // Advances the stored count by one, as a start does: the count stored,
    // or why it could not be.
    static QString countVisit(SettingsStore &store)
    {
        try {
            return store.update("adr", "load", "cou", [](const QString &stored) {
                return QString::number(stored.toInt() + 1);
            });
        } catch (const SettingsError &error) {
            return QString::fromUtf8(error.what());
        }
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
    QCOMPARE(storedText(store, "adr", "load", "cou"), QString());
    QVERIFY(storedText(store, "adr", "load", "cou").isEmpty());
}

void SettingsStoreTest::writtenTextReadsBack()
{
    QTemporaryDir dir;
    SettingsStore store(dir.path());
    storeText(store, "adr", "load", "cou", "17");
    SettingsStore otherStore(dir.path());
    QCOMPARE(storedText(otherStore, "adr", "load", "cou"), QStringLiteral("17"));
    storeText(store, "adr", "load", "cou", "10000");
    QCOMPARE(storedText(store, "adr", "load", "cou"), QStringLiteral("10000"));
    QVERIFY(QFile::exists(dir.filePath("adr.conf")));
}

void SettingsStoreTest::defaultStoreIsPerUser()
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    SettingsStore store;
    QCOMPARE(store.filePath("adr"), home.filePath("amberdoor/adr.conf"));
    storeText(store, "adr", "load", "cou", "3");
    QVERIFY(QFile::exists(home.filePath("amberdoor/adr.conf")));
    qunsetenv("XDG_CONFIG_HOME");
}

void SettingsStoreTest::userFolderFollowsTheXdgRules_data()
{
    QTest::addColumn<QByteArray>("configHome"); // null: not set
    QTest::addColumn<QByteArray>("home");       // null: not set
    // The configuration folder, "@" standing for the test's scratch folder;
    // "passwd": .config in the home folder the password database gives;
    // empty: none, and every change fails.
    QTest::addColumn<QString>("folder");

    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("@/config") << QByteArray("@/home")
                                     << "@/config";
    QTest::newRow("XDG_CONFIG_HOME empty") << QByteArray("") << QByteArray("@/home")
                                           << "@/home/.config";
    QTest::newRow("XDG_CONFIG_HOME relative, ignored")
        << QByteArray("cfg") << QByteArray("@/home") << "@/home/.config";
    QTest::newRow("no HOME: the password database's") << QByteArray() << QByteArray() << "passwd";
    QTest::newRow("HOME relative: the password database's")
        << QByteArray() << QByteArray("home") << "passwd";
    QTest::newRow("XDG_CONFIG_HOME not valid text")
        << QByteArray("@/conf\xFF\xFEig") << QByteArray("@/home") << "";
    QTest::newRow("HOME not valid text") << QByteArray() << QByteArray("@/h\xFFome") << "";
}

void SettingsStoreTest::userFolderFollowsTheXdgRules()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, folder);

    QTemporaryDir scratch;
    const QByteArray scratchPath = QFile::encodeName(scratch.path());
    const auto setOrUnset = [&scratchPath](const char *name, QByteArray value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.replace('@', scratchPath));
    };
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray oldHome = qgetenv("HOME");
    setOrUnset("XDG_CONFIG_HOME", configHome);
    setOrUnset("HOME", home);
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(scratch.path());

    const std::optional<QString> found = settings::userConfigFolder();
    // The user's own settings are never touched: only a folder in the
    // scratch folder takes a count.
    bool counted = false;
    if (folder != "passwd") {
        SettingsStore store;
        try {
            storeText(store, "adr", "load", "cou", "3");
            counted = QFile::exists(store.filePath("adr"));
        } catch (const SettingsError &) {
        }
    }

    QDir::setCurrent(startFolder);
    setOrUnset("XDG_CONFIG_HOME", oldConfigHome);
    setOrUnset("HOME", oldHome);

    if (folder == "passwd") {
        const passwd *user = ::getpwuid(::getuid());
        QVERIFY(user);
        QCOMPARE(found, std::optional(QFile::decodeName(user->pw_dir) + "/.config"));
        return;
    }
    if (folder.isEmpty()) {
        QCOMPARE(found, std::nullopt);
        QVERIFY(!counted);
    } else {
        QCOMPARE(found, std::optional(QString(folder).replace('@', scratch.path())));
        QVERIFY(counted);
    }
    // Nothing was made in the folder the program was started from, nor
    // under a name that only resembles the one given.
    for (const QString &name : QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QVERIFY2(name == "config" || name == "home", qPrintable(name));
}

void SettingsStoreTest::unreadableStoreThrows()
{
    // A folder where the settings file should be cannot be read as one.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("adr.conf"));
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, storedText(store, "adr", "load", "cou"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, storeText(store, "adr", "load", "cou", "1"));
}

void SettingsStoreTest::unwritableStoreThrows()
{
    // The store's folder cannot be made: a plain file stands in its way.
    QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "not a folder");
    SettingsStore store(dir.filePath("blocker"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, storeText(store, "adr", "load", "cou", "1"));
}

void SettingsStoreTest::malformedFileIsReportedAndKept()
{
    QTemporaryDir dir;
    const QByteArray malformed = "[load]\ncou=5\n[broken\n\"=\n";
    writeFile(dir.filePath("adr.conf"), malformed);
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, storedText(store, "adr", "load", "cou"));
    QVERIFY_THROWS_EXCEPTION(SettingsError, storeText(store, "adr", "load", "cou", "6"));
    QFile file(dir.filePath("adr.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), malformed);
}

void SettingsStoreTest::storedListIsNotAText()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("adr.conf"), "[load]\ncou=1, 2\n");
    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, storedText(store, "adr", "load", "cou"));
}

void SettingsStoreTest::damagedFileIsNeitherReadNorChanged_data()
{
    QTest::addColumn<QByteArray>("content");
    // "file", or adr.conf a link to a file with the content, or to nothing
    QTest::addColumn<QString>("form");

    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[load]\ncou=5\n") << "file";
    QTest::newRow("# comment") << QByteArray("[load]\ncou=5\n# saved by hand\n") << "file";
    QTest::newRow("line without = in another section")
        << QByteArray("[load]\ncou=5\n[window]\nwide\nheight=3\n") << "file";
    QTest::newRow("line without = before any section")
        << QByteArray("stray words\n[load]\ncou=5\n") << "file";
    QTest::newRow("key given twice") << QByteArray("[load]\ncou=5\ncou=7\n") << "file";
    QTest::newRow("more after a section header")
        << QByteArray("[load] and more\ncou=5\n") << "file";
    QTest::newRow("not UTF-8") << QByteArray("[load]\ncou=5\n[names]\nfirst=\xFF\xFE\n") << "file";
    QTest::newRow("NUL inside the count") << QByteArray("[load]\ncou=7\0008\n", 15) << "file";
    QTest::newRow("NUL in another section")
        << QByteArray("[load]\ncou=7\n[x]\ny=\0\n", 21) << "file";
    QTest::newRow("link to a plain text file")
        << QByteArray("Dear diary,\ntoday nothing happened.\n") << "link";
    QTest::newRow("link to a text with a count in it")
        << QByteArray("[load]\ncou=5\nThe end.\n") << "link";
    QTest::newRow("link that leads nowhere") << QByteArray() << "link to nothing";
}

void SettingsStoreTest::damagedFileIsNeitherReadNorChanged()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, form);

    QTemporaryDir dir;
    const QString settingsPath = dir.filePath("adr.conf");
    const QString contentPath = form == "file" ? settingsPath : dir.filePath("notes.txt");
    if (form != "link to nothing")
        writeFile(contentPath, content);
    if (form != "file")
        QVERIFY(QFile::link(contentPath, settingsPath));
    const QStringList listing = folderListing(dir.path());

    SettingsStore store(dir.path());
    QVERIFY_THROWS_EXCEPTION(SettingsError, storedText(store, "adr", "load", "cou"));
    bool advanced = false;
    QVERIFY_THROWS_EXCEPTION(SettingsError, store.update("adr", "load", "cou", [&](const QString &) {
        advanced = true;
        return QStringLiteral("6");
    }));
    QVERIFY(!advanced);
    QVERIFY_THROWS_EXCEPTION(SettingsError, storeText(store, "adr", "load", "cou", "6"));

    if (form == "link to nothing")
        QVERIFY(!QFileInfo::exists(contentPath));
    else
        QCOMPARE(readFile(contentPath), content);
    QCOMPARE(QFileInfo(settingsPath).isSymLink(), form != "file");
    // No half-written copy is left behind; the lock file stays for the next
    // start, held by nobody.
    QStringList after = folderListing(dir.path());
    after.removeOne(QStringLiteral("adr.conf.lock"));
    QCOMPARE(after, listing);
    settings::SettingsLock free(settingsPath, std::chrono::milliseconds(0));
}

void SettingsStoreTest::onlyTheEntryChanges_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("among comments, quotes and Windows line ends")
        << QByteArray("; kept by hand\r\n[window]\r\nsize=@Size(10 20)\r\ntitle=\"a, b\"\r\n\r\n"
                      "[load]\r\n  cou = 5 \r\nseen=\\x263a\r\n")
        << QByteArray("; kept by hand\r\n[window]\r\nsize=@Size(10 20)\r\ntitle=\"a, b\"\r\n\r\n"
                      "[load]\r\n  cou =6\r\nseen=\\x263a\r\n");
    QTest::newRow("section without the key")
        << QByteArray("[load]\nother=1\n\n[x]\ny=2\n")
        << QByteArray("[load]\nother=1\ncou=6\n\n[x]\ny=2\n");
    QTest::newRow("no section yet, no line end at the end")
        << QByteArray("[x]\ny=2") << QByteArray("[x]\ny=2\n\n[load]\ncou=6\n");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[load]\ncou=6\n");
    QTest::newRow("key elsewhere too")
        << QByteArray("[x]\ncou=1\n[load]\ncou=5\n") << QByteArray("[x]\ncou=1\n[load]\ncou=6\n");
}

void SettingsStoreTest::onlyTheEntryChanges()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    writeFile(dir.filePath("adr.conf"), before);
    SettingsStore store(dir.path());
    storeText(store, "adr", "load", "cou", "6");
    QCOMPARE(readFile(dir.filePath("adr.conf")), after);
    QCOMPARE(storedText(store, "adr", "load", "cou"), QStringLiteral("6"));
    QCOMPARE(QSettings(dir.filePath("adr.conf"), QSettings::IniFormat).value("load/cou"),
             QVariant(QStringLiteral("6")));
}

void SettingsStoreTest::textsReadBackAsStored_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("a blank") << " ";
    QTest::newRow("blanks around") << "  padded  ";
    QTest::newRow("comma") << "a, b";
    QTest::newRow("semicolon") << "x;y";
    QTest::newRow("equals sign") << "k=v";
    QTest::newRow("quotes") << "\"quoted\"";
    QTest::newRow("backslash") << "back\\slash";
    QTest::newRow("at sign first") << "@at";
    QTest::newRow("two at signs first") << "@@two";
    QTest::newRow("line break and tab") << "line\nbreak\tand tab";
    QTest::newRow("control character before a hex digit") << QString(QChar(1)) + "F1";
    QTest::newRow("outside the Basic Multilingual Plane") << QString::fromUtf8("\U0001F600 ok");
    QTest::newRow("right to left") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");
    QTest::newRow("markup") << "<b>bold</b> & <img src='x'>";
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('z'));
}

void SettingsStoreTest::textsReadBackAsStored()
{
    QFETCH(QString, text);

    QTemporaryDir dir;
    writeFile(dir.filePath("adr.conf"), "[load]\ncou=5\n");
    SettingsStore store(dir.path());
    storeText(store, "adr", "load", "name", text);
    QCOMPARE(storedText(store, "adr", "load", "name"), text);
    QCOMPARE(storedText(store, "adr", "load", "cou"), QStringLiteral("5"));
    // The file stays in QSettings's own form.
    QSettings settings(dir.filePath("adr.conf"), QSettings::IniFormat);
    QCOMPARE(settings.value("load/name").toString(), text);
    QCOMPARE(settings.status(), QSettings::NoError);
}

void SettingsStoreTest::linkToSettingsIsFollowed()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    const QString target = dir.filePath("elsewhere/real.conf");
    writeFile(target, "[load]\ncou=5\n");
    QVERIFY(QDir(dir.path()).mkdir("amberdoor"));
    QVERIFY(QFile::link(target, dir.filePath("amberdoor/adr.conf")));

    SettingsStore store(dir.filePath("amberdoor"));
    QCOMPARE(store.update("adr", "load", "cou", [](const QString &stored) {
        return QString::number(stored.toInt() + 1);
    }), QStringLiteral("6"));
    QVERIFY(QFileInfo(dir.filePath("amberdoor/adr.conf")).isSymLink());
    QCOMPARE(readFile(target), QByteArray("[load]\ncou=6\n"));
}

namespace {

// The real steps of writing, one of which the disk refuses: the given step,
// the first time it comes or, for writes, at the given piece.
class RefusingSteps : public settings::WriteSteps
{
public:
    RefusingSteps(QString step, int atPiece)
        : m_step(std::move(step))
        , m_atPiece(atPiece)
    {
    }

    qint64 write(QSaveFile &file, QByteArrayView piece) override
    {
        ++m_pieces;
        if (refusesNow("write", m_pieces == m_atPiece))
            return -1;
        if (refusesNow("short write", m_pieces == m_atPiece))
            return WriteSteps::write(file, piece.first(piece.size() / 2));
        return WriteSteps::write(file, piece);
    }
    bool flush(QSaveFile &file) override
    {
        return !refusesNow("flush") && WriteSteps::flush(file);
    }
    bool commit(QSaveFile &file) override
    {
        if (refusesNow("commit")) {
            file.cancelWriting();
            return file.commit();
        }
        return WriteSteps::commit(file);
    }
    bool syncFolder(const QString &folder) override
    {
        return !refusesNow("folder sync") && WriteSteps::syncFolder(folder);
    }

    int refusals() const { return m_refusals; }

private:
    // Whether the step is refused now: the first time it comes, at the right
    // moment; later it passes.
    bool refusesNow(const char *step, bool atTheMoment = true)
    {
        if (m_step != QLatin1String(step) || !atTheMoment || m_refusals > 0)
            return false;
        ++m_refusals;
        return true;
    }

    QString m_step;
    int m_atPiece;
    int m_pieces = 0;
    int m_refusals = 0;
};

} // namespace

void SettingsStoreTest::aRefusedWriteStepKeepsTheFile_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("atPiece");
    QTest::addColumn<int>("noteLength");

    // Texts of more than a piece (a MiB) are written in several.
    constexpr int kLong = 3 << 20;
    QTest::newRow("the only write") << "write" << 1 << 0;
    QTest::newRow("the first of several writes") << "write" << 1 << kLong;
    QTest::newRow("a later write") << "write" << 3 << kLong;
    QTest::newRow("a short write") << "short write" << 1 << 0;
    QTest::newRow("a short later write") << "short write" << 2 << kLong;
    QTest::newRow("forcing the text out to the disk") << "flush" << 1 << 0;
    QTest::newRow("putting the file in place") << "commit" << 1 << kLong;
    QTest::newRow("forcing the folder's entry out") << "folder sync" << 1 << 0;
    QTest::newRow("the same, for a long text") << "folder sync" << 1 << kLong;
}

void SettingsStoreTest::aRefusedWriteStepKeepsTheFile()
{
    QFETCH(QString, step);
    QFETCH(int, atPiece);
    QFETCH(int, noteLength);

    QTemporaryDir dir;
    const QByteArray before = "[load]\ncou=5\n[x]\nnote=" + QByteArray(noteLength, 'n') + "\n";
    writeFile(dir.filePath("adr.conf"), before);
    auto steps = std::make_shared<RefusingSteps>(step, atPiece);
    SettingsStore store(dir.path(), steps);

    QVERIFY_THROWS_EXCEPTION(SettingsError, storeText(store, "adr", "load", "cou", "6"));
    QCOMPARE(steps->refusals(), 1);
    QVERIFY(readFile(dir.filePath("adr.conf")) == before);
    QCOMPARE(folderListing(dir.path()), QStringList({"adr.conf", "adr.conf.lock"}));
    // The next change, through steps the disk no longer refuses, goes in.
    QCOMPARE(countVisit(store), QStringLiteral("6"));
    QCOMPARE(readFile(dir.filePath("adr.conf")), QByteArray(before).replace("cou=5", "cou=6"));
}

void SettingsStoreTest::temporaryFolderIsNeverUsed_data()
{
    QTest::addColumn<QString>("temporaryFolder");

    QTest::newRow("missing") << "missing";
    QTest::newRow("a plain file in its place") << "plain file";
    QTest::newRow("empty and writable") << "empty";
}

void SettingsStoreTest::temporaryFolderIsNeverUsed()
{
    QFETCH(QString, temporaryFolder);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("settings"));
    const QString settings = dir.filePath("settings");
    writeFile(settings + "/adr.conf", "[load]\ncou=5\n");
    const QString temporary = dir.filePath("tmp");
    if (temporaryFolder == "plain file")
        writeFile(temporary, "in the way");
    else if (temporaryFolder == "empty")
        QVERIFY(QDir(dir.path()).mkdir("tmp"));

    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.toLocal8Bit());
    SettingsStore store(settings);
    const QString counted = countVisit(store);
    const QString readBack = storedText(store, "adr", "load", "cou");
    qputenv("TMPDIR", oldTemporary);

    QCOMPARE(counted, QStringLiteral("6"));
    QCOMPARE(readBack, QStringLiteral("6"));
    if (temporaryFolder == "empty")
        QCOMPARE(folderListing(temporary), QStringList());
    QCOMPARE(folderListing(settings), QStringList({"adr.conf", "adr.conf.lock"}));
}

void SettingsStoreTest::scratchFilesLeftByAKilledCopyAreRemoved()
{
    // A copy killed while checking or writing the file leaves a scratch file
    // named as QSaveFile names its own: the file's name and six characters.
    // Such files are cleared away by the next change and never read; files
    // that only look alike stay.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    writeFile(dir.filePath("elsewhere/real.conf"), "[load]\ncou=5\n");
    QVERIFY(QFile::link(dir.filePath("elsewhere/real.conf"), dir.filePath("adr.conf")));
    const QStringList leftovers{"adr.conf.Ab12Cd", "adr.conf.zzzzzz"};
    for (const QString &name : leftovers)
        writeFile(dir.filePath(name), "[load]\ncou=99\n");
    writeFile(dir.filePath("elsewhere/real.conf.QwErTy"), "[load]\ncou=");
    const QStringList lookalikes{"adr.conf.bak", "adr.conf.Ab12Cd7", "adr.conf.a-b_cd",
                                 "other.conf.Ab12Cd", "notes.txt"};
    for (const QString &name : lookalikes)
        writeFile(dir.filePath(name), "kept");

    SettingsStore store(dir.path());
    QCOMPARE(store.update("adr", "load", "cou", [](const QString &stored) {
        return QString::number(stored.toInt() + 1);
    }), QStringLiteral("6"));

    QStringList expected = lookalikes;
    expected << "adr.conf" << "adr.conf.lock" << "elsewhere";
    expected.sort();
    QStringList left = folderListing(dir.path());
    left.sort();
    QCOMPARE(left, expected);
    QCOMPARE(folderListing(dir.filePath("elsewhere")), QStringList{"real.conf"});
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

    std::optional<settings::SettingsLock> holder;
    std::thread release;
    if (lock == "dead owner") {
        QProcess gone;
        gone.start("true", {});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        writeFile(lockPath, QByteArray::number(pid) + "\namberdoor\n"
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
        holder.emplace(dir.filePath("adr.conf"));
        if (lock == "held briefly")
            release = std::thread([&holder] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                holder.reset();
            });
    }

    SettingsStore store(dir.path());
    QElapsedTimer clock;
    clock.start();
    bool counted = false;
    try {
        store.update("adr", "load", "cou", [](const QString &stored) {
            return QString::number(stored.toInt() + 1);
        });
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
    // had is let go of.
    if (lock == "held")
        QVERIFY_THROWS_EXCEPTION(SettingsError,
                                 settings::SettingsLock(dir.filePath("adr.conf"),
                                                        std::chrono::milliseconds(0)));
    else if (counts)
        settings::SettingsLock(dir.filePath("adr.conf"), std::chrono::milliseconds(0));
}

void SettingsStoreTest::aQueueThatMovesIsWaitedThrough()
{
    // Copies ahead in the queue hold the lock for longer than the patience
    // all told, as on a large file, but each of them changes the file.
    QTemporaryDir dir;
    const QString path = dir.filePath("adr.conf");
    writeFile(path, "[load]\ncou=5\n");
    std::optional<settings::SettingsLock> held;
    held.emplace(path);
    std::thread queue([&] {
        for (int count = 6; count <= 10; ++count) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            const QString next = dir.filePath("next.conf");
            writeFile(next, "[load]\ncou=" + QByteArray::number(count) + "\n");
            QFile::remove(path);
            QFile::rename(next, path);
        }
        held.reset();
    });

    SettingsStore store(dir.path());
    QElapsedTimer clock;
    clock.start();
    const QString counted = countVisit(store);
    const qint64 tookMs = clock.elapsed();
    queue.join();
    qInfo("counted after %lld ms", tookMs);

    QCOMPARE(counted, QStringLiteral("11"));
    QVERIFY2(tookMs >= 3000, qPrintable(QString::number(tookMs)));
    QCOMPARE(readFile(path), QByteArray("[load]\ncou=11\n"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"
