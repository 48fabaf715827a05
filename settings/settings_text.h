#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace settings {

// The text of one settings file, in the INI form that QSettings reads and
// writes, taken only when every line of it can be read.
//
// QSettings itself skips what it cannot parse and writes the file back
// without it. Here a text is refused instead (SettingsError) when QSettings
// finds fault with any line, when a line would be lost (a key given twice, a
// section header with more after it), and when it starts with a byte-order
// mark, holds a NUL byte or is not UTF-8.
//
// QSettings reads only files, so the text is checked through a scratch copy
// beside the settings file it belongs to (named like QSaveFile's, the file's
// name and six characters more), never in the temporary folder: a full or
// missing temporary folder changes nothing, and a copy killed meanwhile
// leaves its scratch file where the next start clears it away.
//
// Section and key names are plain: letters, digits, '_', '-' and '.'.
class SettingsText
{
public:
    SettingsText(QByteArray bytes, const QString &settingsFile);

    const QByteArray &bytes() const { return m_bytes; }

    // The value stored under the key, invalid when there is none.
    QVariant value(const QString &section, const QString &key) const;

    // The same text with the key's line holding the value, or with a line
    // added for it; every other line stays as it was. Throws SettingsError
    // when the new text would not read back as exactly that.
    SettingsText withValue(const QString &section, const QString &key, const QString &value) const;

private:
    QByteArray m_bytes;
    QString m_settingsFile;
    QVariantMap m_entries;
};

} // namespace settings
