#include "settings/settings_lock.h"

#include "settings/settings_error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

QString SettingsLock::lockFileOf(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".lock");
}

SettingsLock::SettingsLock(const QString &settingsFile, std::chrono::milliseconds patience)
    : m_descriptor(openLockFile(lockFileOf(settingsFile)))
{
    const QDeadlineTimer waitEnds(patience);
    for (;;) {
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
            return;
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(m_descriptor);
            throw SettingsError("the settings file cannot be locked");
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
