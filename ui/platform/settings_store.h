#pragma once

#include <QString>

#include <map>
#include <memory>
#include <stdexcept>

class QSettings;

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
    ~SettingsStore();

    QString read(const QString &application, const QString &section, const QString &key) const;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &value);

    QString filePath(const QString &application) const;

private:
    QSettings &open(const QString &application) const;

    QString m_folder;
    // One open file per application. Qt reports a file that fails to parse
    // only to the first reader in the process, so the store keeps that
    // reader, and with it the error, for every later read and write.
    mutable std::map<QString, std::unique_ptr<QSettings>> m_files;
};

} // namespace platform
