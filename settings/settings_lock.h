#pragma once

#include <QString>

#include <chrono>

namespace settings {

// Holds the lock of one settings file for as long as it lives, so that copies
// of the program change the file one after the other.
//
// The lock is the system's own lock on a lock file beside the settings file
// (adr.conf.lock beside adr.conf). The system lets go of it when the copy
// holding it ends, however it ends, so a lock is never left held: whatever
// the lock file says, and whoever made it, it is taken at once unless a
// running copy holds it. That copy is waited for, but no longer than the
// patience: then SettingsError is thrown. Many copies started together take
// their turns, each holding the lock for a moment; every change one of them
// makes to the file starts the patience afresh, so a long queue on a large
// file is waited through, and only a copy that holds the lock without
// changing anything is given up on. The lock file
// stays, empty, for the next start.
class SettingsLock
{
public:
    // Ample for a file of a few lines, short enough not to hold up a start.
    static constexpr std::chrono::milliseconds kPatience{2000};

    explicit SettingsLock(const QString &settingsFile,
                          std::chrono::milliseconds patience = kPatience);
    ~SettingsLock();

    SettingsLock(const SettingsLock &) = delete;
    SettingsLock &operator=(const SettingsLock &) = delete;

    static QString lockFileOf(const QString &settingsFile);

private:
    int m_descriptor = -1;
};

} // namespace settings
