#include "settings/settings_lock.h"

#include "settings/settings_error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {
namespace {

constexpr unsigned long kRetryPauseMs = 5;

// The lock file, made if it is not there. Locking needs no more than reading
// it, so one that cannot be written is opened to be read.
int openLockFile(const QString &lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0 && errno == EACCES)
        descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        if (errno == EISDIR)
            throw SettingsError("the settings file's lock is a folder");
        throw SettingsError("the settings file cannot be locked");
    }
    return descriptor;
}

// What tells one version of the settings file from the next: every change
// puts a new file in its place.
struct Version
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Version &) const = default;
};

Version versionOf(const QString &settingsFile)
{
    struct stat status{};
    if (::stat(QFile::encodeName(settingsFile).constData(), &status) != 0)
        return {};
    return {status.st_dev, status.st_ino};
}

} // namespace

QString SettingsLock::lockFileOf(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".lock");
}

SettingsLock::SettingsLock(const QString &settingsFile, std::chrono::milliseconds patience)
    : m_descriptor(openLockFile(lockFileOf(settingsFile)))
{
    QDeadlineTimer waitEnds(patience);
    Version seen = versionOf(settingsFile);
    for (;;) {
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
            return;
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(m_descriptor);
            throw SettingsError("the settings file cannot be locked");
        }
        // Copies that take their turns change the file one after the other:
        // while the queue moves, the patience starts afresh. A copy that
        // holds the lock and changes nothing is waited for no longer.
        if (const Version now = versionOf(settingsFile); !(now == seen)) {
            seen = now;
            waitEnds.setRemainingTime(patience);
        }
        if (waitEnds.hasExpired()) {
            ::close(m_descriptor);
            throw SettingsError("another copy keeps the settings file locked");
        }
        QThread::msleep(kRetryPauseMs);
    }
}

SettingsLock::~SettingsLock()
{
    // Closing lets go of the lock.
    ::close(m_descriptor);
}

} // namespace settings
