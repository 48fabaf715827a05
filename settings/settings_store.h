#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

class QSettings;

namespace settings {

// A settings file that cannot be read in full or written.
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The user's configuration folder by the XDG rules, as the bytes of its path:
// $XDG_CONFIG_HOME when it is absolute, else .config in $HOME when that is
// absolute, else in the home folder of the account's entry in the password
// database. Relative values are ignored. Empty when there is none.
QByteArray userConfigFolder();

// The program's one setting: the visit count, key "cou" of section "load" in
// adr.conf, an INI file read by QSettings. A missing entry reads as the
// empty text; a file that cannot be read or written throws SettingsError.
//
// A file is changed only when every line of it could be read and it holds
// nothing but the count: anything else, which the program never writes, is
// reported and left exactly as it is. A change is a new file put in the old
// one's place under a lock, so a copy killed halfway leaves the old text or
// the new, and at worst a scratch file beside them.
class SettingsStore
{
public:
    // The current user's: amberdoor/adr.conf in the configuration folder.
    SettingsStore();
    // adr.conf in the folder given.
    explicit SettingsStore(const QString &folder);
    ~SettingsStore();

    QString read() const;
    // Stores a count or another plain text of letters, digits, signs and
    // points; a text that INI would have to quote is refused.
    void write(const QString &text);

    QString filePath() const;

private:
    QSettings &file() const;

    QByteArray m_folderBytes;
    // Found lazily, the folder made with it, by the first read or write.
    mutable QString m_path;
    mutable int m_folderHandle = -1;
    // Kept: QSettings tells of a damaged line only through the object that
    // first read it; later ones on the same file are served from its cache,
    // without the line and without the error.
    mutable std::unique_ptr<QSettings> m_file;
};

} // namespace settings
