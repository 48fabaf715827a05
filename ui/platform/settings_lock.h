#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

namespace platform {

// Holds the lock of one settings file for as long as it lives, so that copies
// of the program change the file one after the other.
//
// A lock that another copy holds is waited for, but no copy is given longer
// than the patience to let go of it, and no wait lasts longer than the
// longest wait: then SettingsError is thrown. Many copies started together
// take their turns within that, each holding the lock for a moment. A lock
// file that nobody holds any more is taken over at once, whatever it says:
// the copy that made it was killed, perhaps before it could write its name
// into it.
class SettingsLock
{
public:
    // Ample for a file of a few lines, short enough not to hold up a start.
    static constexpr std::chrono::milliseconds kPatience{2000};
    static constexpr std::chrono::milliseconds kLongestWait{10000};

    explicit SettingsLock(const QString &settingsFile,
                          std::chrono::milliseconds patience = kPatience,
                          std::chrono::milliseconds longestWait = kLongestWait);

    SettingsLock(const SettingsLock &) = delete;
    SettingsLock &operator=(const SettingsLock &) = delete;

private:
    QLockFile m_lock;
};

} // namespace platform
