#pragma once

#include "settings/settings_error.h"

#include <QString>

#include <map>
#include <memory>

class QSettings;

namespace settings {

// The per-user store of texts, addressed by application, section and key.
// Each application is one INI file in the store's folder, read and written
// by QSettings. A missing key reads as the empty text; a store that cannot
// be read or written throws SettingsError.
//
// A file is changed only when every line of it could be read: one that is
// damaged anywhere is reported and left exactly as it is. QSettings writes
// a new file and puts it in place in one step, so a copy killed halfway
// leaves the old text or the new, never a mix. Nothing locks an entry from
// its reading to its writing: copies started together may write the same
// text.
class SettingsStore
{
public:
    // The current user's store: amberdoor in the user's configuration
    // folder ($XDG_CONFIG_HOME, or ~/.config).
    SettingsStore();
    explicit SettingsStore(const QString &folder);
    ~SettingsStore();

    QString read(const QString &application, const QString &section, const QString &key) const;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &text);

    QString filePath(const QString &application) const;

private:
    QSettings &file(const QString &application) const;

    QString m_folder;
    // One QSettings a file, kept: QSettings tells of a damaged line only
    // through the object that first read it; later ones on the same file
    // are served from its cache, without the line and without the error.
    mutable std::map<QString, std::unique_ptr<QSettings>> m_files;
};

} // namespace settings
