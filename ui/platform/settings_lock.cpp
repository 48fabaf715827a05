#include "ui/platform/settings_lock.h"

#include "ui/platform/settings_error.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>

namespace platform {
namespace {

// A copy that creates its lock file locks it and writes its name into it in
// the same breath. A lock file that stays exactly as it is this long is not
// one being made.
constexpr qint64 kSettleTimeMs = 50;
constexpr unsigned long kRetryPauseMs = 10;

// One look at a lock file: what it says and when it was written.
struct LockLook
{
    QByteArray contents;
    QDateTime modified;

    bool operator==(const LockLook &) const = default;
};

// Nothing when the lock file is gone; one that cannot be read looks empty.
std::optional<LockLook> lookAt(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    if (!info.exists())
        return std::nullopt;
    QFile file(lockPath);
    return LockLook{file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray(),
                    info.lastModified()};
}

} // namespace

SettingsLock::SettingsLock(const QString &settingsFile, std::chrono::milliseconds patience,
                           std::chrono::milliseconds longestWait)
    : m_lock(settingsFile + QStringLiteral(".lock"))
{
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    const QDeadlineTimer waitEnds(longestWait);
    std::optional<LockLook> lastLook;
    // How long the lock file has looked the same: held by one copy, or left.
    QElapsedTimer unchangedFor;
    unchangedFor.start();
    for (;;) {
        // Qt itself takes over a lock whose copy is no longer running, as
        // long as the lock file names it.
        if (m_lock.tryLock(0))
            return;
        if (m_lock.error() != QLockFile::LockFailedError)
            throw SettingsError("the settings file cannot be locked");
        if (QFileInfo(lockPath).isDir())
            throw SettingsError("the settings file's lock is a folder");

        // An empty or garbled lock file names no copy. While a running copy
        // holds a lock, it keeps the file locked for itself as well, so the
        // removal succeeds only for a lock nobody holds.
        const std::optional<LockLook> look = lookAt(lockPath);
        if (!look || look != lastLook) {
            lastLook = look;
            unchangedFor.start();
        } else if (unchangedFor.elapsed() >= kSettleTimeMs && m_lock.removeStaleLockFile()) {
            lastLook.reset();
            continue;
        }

        if (unchangedFor.elapsed() >= patience.count() || waitEnds.hasExpired())
            throw SettingsError("another copy keeps the settings file locked");
        QThread::msleep(kRetryPauseMs);
    }
}

} // namespace platform
