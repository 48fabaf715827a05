#include "settings/settings_store.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {
namespace {

const QString kKey = QStringLiteral("load/cou");

QByteArray homeFromPasswordDatabase()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return {};
    return QByteArray(found->pw_dir);
}

// Qt holds a path as text, and reads bytes that are not UTF-8 as stand-ins,
// which name another folder. Such a folder is made by its own bytes, held
// open, and reached through the process's handle to it.
QString reachableFolder(const QByteArray &folder, int &handle)
{
    const QString text = QFile::decodeName(folder);
    if (QFile::encodeName(text) == folder)
        return text;
    for (qsizetype slash = folder.indexOf('/', 1); slash != -1;
         slash = folder.indexOf('/', slash + 1))
        ::mkdir(folder.left(slash).constData(), 0700);
    ::mkdir(folder.constData(), 0700);
    handle = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        throw SettingsError("the settings folder cannot be made");
    return QStringLiteral("/proc/self/fd/%1").arg(handle);
}

// Whether the file holds text that is not UTF-8 anywhere, a character cut
// short at its end included. QSettings reads such bytes as stand-ins and
// would write the stand-ins back, so this one check is made by hand.
bool holdsOtherThanUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false; // missing, or unreadable: QSettings tells
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(file.readAll());
    return utf8.hasError();
}

// Throws unless every line of the file could be read. QSettings reads a
// section's lines lazily, when one of its keys is asked for: every key is
// asked for here, so that status() tells of a damaged line anywhere. sync()
// first reads what another copy may have written meanwhile.
void checkWhole(QSettings &file)
{
    file.sync();
    file.allKeys();
    if (file.status() != QSettings::NoError || holdsOtherThanUtf8(file.fileName()))
        throw SettingsError("the settings file cannot be read in full");
}

// Takes <file>.lock, the QLockFile that QSettings and earlier copies take
// too, waiting two seconds at most for a copy that holds it. QLockFile itself
// would wait far longer: on a lock left empty or garbled by a copy killed
// while making it until the lock is 30 s old, and for ever on a folder, a
// link, a pipe or a socket in its place (a pipe even blocks reading who holds
// it). Those are refused at once; a lock that names no holder is taken over.
void lockBriefly(QLockFile &lock, const QString &lockPath)
{
    const QFileInfo found(lockPath);
    if (found.isSymLink() || (found.exists() && !found.isFile()))
        throw SettingsError("something other than a lock stands in the lock's place");
    qint64 pid = 0;
    QString host;
    QString application;
    if (found.exists() && !lock.getLockInfo(&pid, &host, &application))
        lock.removeStaleLockFile();
    // Tried often rather than with QLockFile's own growing pauses: copies
    // started together each hold the lock for a moment only. A lock that
    // cannot be made at all, as on a full disk, is not waited for.
    const QDeadlineTimer patience(std::chrono::seconds(2));
    while (!lock.tryLock()) {
        if (lock.error() != QLockFile::LockFailedError || patience.hasExpired())
            throw SettingsError("the settings file stays locked");
        QThread::msleep(10);
    }
}

// Puts a file holding the text in the old one's place. Stands in for
// QSettings's own writing: Qt 6.4's QSaveFile, as QSettings uses it, buffers
// the text and ignores a failed flush on closing, so on a nearly full disk it
// put an empty or cut file in the old one's place and QSettings reported
// success. Here nothing is buffered, every write is checked, and the text is
// on the disk before the new file takes the old one's place.
void replaceWhole(const QString &path, const QByteArray &text)
{
    const QDateTime lastChanged = QFileInfo(path).lastModified();
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                   && file.write(text) == text.size();
    // QSettings reads a file again only when its length or its time of
    // change, to the millisecond, differs from what it read last.
    if (written && file.fileTime(QFileDevice::FileModificationTime) == lastChanged)
        written = file.setFileTime(lastChanged.addMSecs(1), QFileDevice::FileModificationTime);
    if (!written || ::fsync(file.handle()) != 0 || !file.commit())
        throw SettingsError("the settings file cannot be written");
}

} // namespace

QByteArray userConfigFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return configHome;
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/'))
        home = homeFromPasswordDatabase();
    if (!home.startsWith('/'))
        return {};
    return home + "/.config";
}

SettingsStore::SettingsStore()
    : m_folderBytes(userConfigFolder())
{
    if (!m_folderBytes.isEmpty())
        m_folderBytes += "/amberdoor";
}

SettingsStore::SettingsStore(const QString &folder)
    : m_path(folder + QStringLiteral("/adr.conf"))
{
}

SettingsStore::~SettingsStore()
{
    if (m_folderHandle >= 0)
        ::close(m_folderHandle);
}

QString SettingsStore::filePath() const
{
    if (m_path.isEmpty()) {
        if (m_folderBytes.isEmpty())
            throw SettingsError("the user has no configuration folder");
        m_path = reachableFolder(m_folderBytes, m_folderHandle) + QStringLiteral("/adr.conf");
    }
    return m_path;
}

QSettings &SettingsStore::file() const
{
    const QString path = filePath();
    // A pipe blocks whoever opens it, a socket or a folder is no file, and
    // a new file would be made through a dangling link.
    const QFileInfo found(path);
    if (found.exists() ? !found.isFile() : found.isSymLink())
        throw SettingsError("something other than a file stands in the settings file's place");
    if (!m_file)
        m_file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return *m_file;
}

QString SettingsStore::read() const
{
    QSettings &file = this->file();
    checkWhole(file);
    const QVariant value = file.value(kKey);
    if (!value.isValid())
        return QString();
    // A list or other value of QSettings's own would read as no text at all.
    if (value.typeId() != QMetaType::QString)
        throw SettingsError("a stored setting is not a text");
    return value.toString();
}

void SettingsStore::write(const QString &text)
{
    const auto plain = [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'+' || c == u'.';
    };
    if (!std::all_of(text.begin(), text.end(), plain))
        throw SettingsError("the text would need quoting");
    QSettings &file = this->file();
    // A file or folder that cannot be written is refused before any wait
    // for the lock.
    if (!file.isWritable())
        throw SettingsError("the settings file cannot be written");
    QLockFile lock(file.fileName() + QStringLiteral(".lock"));
    lockBriefly(lock, lock.fileName());
    checkWhole(file);
    const QStringList keys = file.allKeys();
    if (!keys.isEmpty() && keys != QStringList{kKey})
        throw SettingsError("the settings file holds more than the count");
    replaceWhole(file.fileName(), "[load]\ncou=" + text.toLatin1() + '\n');
}

} // namespace settings
