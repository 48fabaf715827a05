#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The per-user store of texts, addressed by application, section and key.
// Each application is one INI file in the store's folder. A missing key
// reads as the empty text; a store that cannot be read or written throws
// SettingsError.
class SettingsStore
{
public:
    // The current user's store: <config folder>/amberdoor.
    SettingsStore();
    // A store in the given folder.
    explicit SettingsStore(const QString &folder);

    QString read(const QString &application, const QString &section, const QString &key) const;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &value);

    QString filePath(const QString &application) const;

private:
    QString m_folder;
};

} // namespace platform
