#pragma once

#include "settings/settings_error.h"

#include <QString>

#include <functional>
#include <memory>

namespace settings {

class WriteSteps;

// The per-user store of texts, addressed by application, section and key.
// Each application is one INI file in the store's folder, in the form
// QSettings reads. A missing key reads as the empty text; a store that
// cannot be read or written throws SettingsError.
//
// A file is changed only when every line of it could be read: one that is
// damaged anywhere is reported and left exactly as it is. Changes hold the
// file's lock and replace the file in one step, so copies of the program
// running at the same time take turns, and a copy killed halfway leaves
// the old text or the new, never a mix.
class SettingsStore
{
public:
    // The current user's store: <config folder>/amberdoor, the folder as
    // userConfigFolder() finds it. When it cannot be named, every change
    // fails.
    SettingsStore();
    // A store in the given folder, written through the given steps (the
    // real ones when none are given).
    explicit SettingsStore(const QString &folder, std::shared_ptr<WriteSteps> steps = nullptr);

    // Reads the text stored under the key, hands it to advance and stores
    // what advance returns, all under the file's lock: no other copy can
    // change the text in between. Returns the text stored. When anything
    // fails, an exception from advance included, the file stays as it was.
    QString update(const QString &application, const QString &section, const QString &key,
                   const std::function<QString(const QString &current)> &advance);

    QString filePath(const QString &application) const;

private:
    QString m_folder;
    std::shared_ptr<WriteSteps> m_steps;
};

} // namespace settings
