#include "settings/settings_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace settings {
namespace {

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
// section's lines only when one of its keys is asked for, and a later write
// drops the lines it could not read: every key is asked for here, so that
// status() tells of a damaged line anywhere before anything is written.
// sync() first reads what another copy may have written meanwhile.
void checkWhole(QSettings &file)
{
    file.sync();
    file.allKeys();
    if (file.status() != QSettings::NoError || holdsOtherThanUtf8(file.fileName()))
        throw SettingsError("the settings file cannot be read in full");
}

// QSettings writes the new text to a scratch file beside the old one, named
// after it and six letters or digits more, and renames it over the old one;
// a copy killed in between leaves the scratch file. These are the names of
// such files beside the settings file.
QStringList leftoverScratchFiles(const QFileInfo &settingsFile)
{
    const QString prefix = settingsFile.fileName() + QLatin1Char('.');
    const auto isLetterOrDigit = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; };
    QStringList leftovers;
    for (const QString &name : settingsFile.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(name).sliced(prefix.size());
        if (rest.size() == 6 && std::all_of(rest.begin(), rest.end(), isLetterOrDigit))
            leftovers.append(name);
    }
    return leftovers;
}

// QSettings writes under <file>.lock, waited on without end: an empty or
// garbled lock, left by a copy killed while making it, it takes over only
// once the lock is 30 s old, and a folder in its place it waits on for
// ever. A lock found here is decided about first, in a bounded time: one
// that names no process is taken over at once, one that a running copy
// holds is waited for a little, and the lock is let go for QSettings to
// take. Scratch files left behind are removed while holding it, when no
// running copy is writing one of its own. The folder is made first, as
// QSettings would make it.
void waitBrieflyForTheLock(const QString &settingsPath)
{
    const QString lockPath = settingsPath + QStringLiteral(".lock");
    const QFileInfo settingsFile(settingsPath);
    // As on almost every start: nothing to decide, and QSettings takes its
    // lock at once. Taking it here as well would cost a start a write to
    // the disk more.
    if (!QFileInfo::exists(lockPath) && leftoverScratchFiles(settingsFile).isEmpty())
        return;
    QDir().mkpath(settingsFile.path());
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    if (QFileInfo(lockPath).isFile() && !lock.getLockInfo(&pid, &host, &application))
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
    for (const QString &name : leftoverScratchFiles(settingsFile))
        settingsFile.dir().remove(name);
}

QString key(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

SettingsStore::SettingsStore()
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/amberdoor"))
{
}

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder)
{
}

SettingsStore::~SettingsStore() = default;

QSettings &SettingsStore::file(const QString &application) const
{
    std::unique_ptr<QSettings> &file = m_files[application];
    if (!file)
        file = std::make_unique<QSettings>(filePath(application), QSettings::IniFormat);
    return *file;
}

QString SettingsStore::filePath(const QString &application) const
{
    return m_folder + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QString SettingsStore::read(const QString &application, const QString &section,
                            const QString &key) const
{
    QSettings &file = this->file(application);
    checkWhole(file);
    const QVariant value = file.value(settings::key(section, key));
    if (!value.isValid())
        return QString();
    // A list or other value of QSettings's own would read as no text at all.
    if (value.typeId() != QMetaType::QString)
        throw SettingsError("a stored setting is not a text");
    return value.toString();
}

void SettingsStore::write(const QString &application, const QString &section, const QString &key,
                          const QString &text)
{
    QSettings &file = this->file(application);
    checkWhole(file);
    // A file or folder that cannot be written is refused before any wait
    // for the lock.
    if (!file.isWritable())
        throw SettingsError("the settings file cannot be written");
    waitBrieflyForTheLock(file.fileName());
    file.setValue(settings::key(section, key), text);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw SettingsError("the settings file cannot be written");
}

} // namespace settings
