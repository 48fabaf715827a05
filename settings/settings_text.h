#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantMap>

#include <vector>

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
// A text whose every line QSettings reads on its own, with plain names (as
// the program writes it, and as most hands edit it), is read by the
// program itself, in one pass over the bytes with an index of its entries:
// time and memory in step with the text's length. Any other text is checked
// by QSettings, which reads only files: through a scratch copy beside the
// settings file it belongs to (named like QSaveFile's, the file's name and
// six characters more), never in the temporary folder, so a full or missing
// temporary folder changes nothing, and a copy killed meanwhile leaves its
// scratch file where the next start clears it away.
//
// Section and key names are plain: letters, digits, '_', '-' and '.'.
class SettingsText
{
public:
    // ThroughQSettings has QSettings check the whole text, as for a text the
    // program's own reading cannot vouch for; both come to the same.
    enum class Reading { Own, ThroughQSettings };

    SettingsText(QByteArray bytes, const QString &settingsFile, Reading reading = Reading::Own)
        : SettingsText(std::move(bytes), settingsFile, reading, Index::Hashed)
    {
    }

    const QByteArray &bytes() const { return m_bytes; }

    // Whether the program's own reading took the text, without QSettings.
    bool readByItself() const { return m_ownReading; }

    // The value stored under the key, invalid when there is none.
    QVariant value(const QString &section, const QString &key) const;

    // The same text with the key's line holding the value, or with a line
    // added for it; every other line stays as it was. Throws SettingsError
    // when the new text would not read back as exactly that.
    SettingsText withValue(const QString &section, const QString &key, const QString &value) const;

private:
    // An entry of the text: its key, as a place in the text, and its
    // section, as a place in the list of section headers (-1 for none).
    struct Entry
    {
        qsizetype keyStart;
        qint32 keyLength;
        qint32 section;
    };
    struct Name
    {
        qsizetype start;
        qsizetype length;
    };
    // A text read only to check a change: its entries are looked for one
    // by one, and a key given twice is found then.
    enum class Index { Hashed, Listed };

    SettingsText(QByteArray bytes, const QString &settingsFile, Reading reading, Index index);
    QByteArrayView keyText(const Entry &entry) const;
    QByteArrayView sectionText(const Entry &entry) const;
    void hashEntries();
    // The entries under the section and key: with a hashed index the one
    // there is, if any; with a listed one all of them.
    std::vector<const Entry *> findEntries(QByteArrayView section, QByteArrayView key) const;
    const QVariantMap &allEntries() const;

    QByteArray m_bytes;
    QString m_settingsFile;
    bool m_ownReading = true;
    // With the program's own reading: the section headers and the entries
    // in the order of the text, and a hash table of the entries' places in
    // that list, one more, 0 for none.
    std::vector<Name> m_sections;
    std::vector<Entry> m_entryIndex;
    std::vector<quint32> m_slots;
    // Every entry as QSettings reads it: with QSettings's reading from the
    // start, otherwise only when asked for.
    mutable QVariantMap m_entries;
};

} // namespace settings
