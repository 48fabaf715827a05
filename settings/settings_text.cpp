#include "settings/settings_text.h"

#include "settings/settings_error.h"

#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

namespace settings {
namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

enum class LineKind { Blank, Comment, SectionHeader, Entry };

// The lines of a text, each with its line ending, so that joining them gives
// the text back byte for byte.
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        lines << bytes.mid(start, end - start);
        start = end;
    }
    return lines;
}

QByteArray withoutEnding(const QByteArray &line)
{
    QByteArray body = line;
    if (body.endsWith('\n'))
        body.chop(1);
    if (body.endsWith('\r'))
        body.chop(1);
    return body;
}

LineKind kindOf(const QByteArray &body)
{
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty())
        return LineKind::Blank;
    if (trimmed.startsWith(';'))
        return LineKind::Comment;
    if (trimmed.startsWith('[')) {
        // QSettings reads up to the first ']' and drops whatever follows.
        if (trimmed.indexOf(']') != trimmed.size() - 1)
            throw SettingsError("a section header of the settings file is malformed");
        return LineKind::SectionHeader;
    }
    if (!trimmed.contains('='))
        throw SettingsError("a line of the settings file is neither a section nor an entry");
    return LineKind::Entry;
}

QByteArray sectionOf(const QByteArray &headerBody)
{
    const QByteArray trimmed = headerBody.trimmed();
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

QByteArray keyOf(const QByteArray &entryBody)
{
    return entryBody.left(entryBody.indexOf('=')).trimmed();
}

// Every entry of the text as QSettings reads it. QSettings wants a file, and
// a fresh one each time: it remembers a file it has read, and with it
// whether it found fault with it.
QVariantMap readAsQSettings(const QByteArray &bytes, const QString &settingsFile)
{
    QTemporaryFile file(settingsFile + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw SettingsError("the settings cannot be checked: no room for a scratch copy");
    QSettings settings(file.fileName(), QSettings::IniFormat);
    // Sections other than the one asked for are parsed only when all keys
    // are wanted.
    const QStringList keys = settings.allKeys();
    if (settings.status() != QSettings::NoError)
        throw SettingsError("the settings file is malformed");
    QVariantMap entries;
    for (const QString &key : keys)
        entries.insert(key, settings.value(key));
    return entries;
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar character : name) {
        const char16_t unit = character.unicode();
        const bool plain = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')
                           || (unit >= u'0' && unit <= u'9') || unit == u'_' || unit == u'-'
                           || unit == u'.';
        if (!plain)
            return false;
    }
    return true;
}

bool isHexDigit(char16_t unit)
{
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f')
           || (unit >= u'A' && unit <= u'F');
}

QByteArray hexEscape(char16_t unit)
{
    return QByteArrayLiteral("\\x") + QByteArray::number(unit, 16);
}

// A text as QSettings writes it: a leading '@' doubled, control characters,
// quotes and backslashes escaped, the rest in UTF-8, and quotes around it
// when it holds ';', ',' or '=' or starts or ends with a blank.
QByteArray escapedValue(const QString &value)
{
    const QString text = value.startsWith(u'@') ? QStringLiteral("@") + value : value;
    QByteArray escaped;
    // After \x and hex digits, a hex digit that follows must be escaped too.
    bool afterHexEscape = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (afterHexEscape && isHexDigit(unit)) {
            escaped += hexEscape(unit);
            continue;
        }
        afterHexEscape = false;
        switch (unit) {
        case u'\a': escaped += "\\a"; break;
        case u'\b': escaped += "\\b"; break;
        case u'\f': escaped += "\\f"; break;
        case u'\n': escaped += "\\n"; break;
        case u'\r': escaped += "\\r"; break;
        case u'\t': escaped += "\\t"; break;
        case u'\v': escaped += "\\v"; break;
        case u'"':
        case u'\\':
            escaped += '\\';
            escaped += char(unit);
            break;
        default:
            if (unit < 0x20) {
                escaped += hexEscape(unit);
                afterHexEscape = true;
            } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
                       && text.at(i + 1).isLowSurrogate()) {
                escaped += text.mid(i, 2).toUtf8();
                ++i;
            } else {
                escaped += QString(QChar(unit)).toUtf8();
            }
        }
    }
    const bool needsQuotes = text.contains(u';') || text.contains(u',') || text.contains(u'=')
                             || escaped.startsWith(' ') || escaped.endsWith(' ');
    return needsQuotes ? '"' + escaped + '"' : escaped;
}

QString entryKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

} // namespace

SettingsText::SettingsText(QByteArray bytes, const QString &settingsFile)
    : m_bytes(std::move(bytes))
    , m_settingsFile(settingsFile)
{
    // QSettings reads a line only up to a NUL, and a rewrite would drop the
    // rest.
    if (m_bytes.contains('\0'))
        throw SettingsError("the settings file holds a NUL byte");
    if (m_bytes.startsWith(kByteOrderMark))
        throw SettingsError("the settings file starts with a byte-order mark");
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(m_bytes);
    if (utf8.hasError())
        throw SettingsError("the settings file is not UTF-8");

    qsizetype entryLines = 0;
    for (const QByteArray &line : splitLines(m_bytes)) {
        if (kindOf(withoutEnding(line)) == LineKind::Entry)
            ++entryLines;
    }
    // An empty text, as before the first start, needs no scratch copy.
    if (!m_bytes.isEmpty())
        m_entries = readAsQSettings(m_bytes, m_settingsFile);
    // A key given twice is read once, and a rewrite would keep only one.
    if (m_entries.size() != entryLines)
        throw SettingsError("an entry of the settings file is given twice or cannot be read");
}

QVariant SettingsText::value(const QString &section, const QString &key) const
{
    return m_entries.value(entryKey(section, key));
}

SettingsText SettingsText::withValue(const QString &section, const QString &key,
                                     const QString &value) const
{
    // "General" names the entries outside any section.
    if (!isPlainName(section) || !isPlainName(key)
        || section.compare(QStringLiteral("general"), Qt::CaseInsensitive) == 0)
        throw SettingsError("settings are filed under plain names only");

    QList<QByteArray> lines = splitLines(m_bytes);
    const QByteArray ending =
        !lines.isEmpty() && lines.first().endsWith("\r\n") ? QByteArrayLiteral("\r\n") : "\n";
    const QByteArray sectionName = section.toUtf8();
    const QByteArray keyName = key.toUtf8();
    const QByteArray newValue = escapedValue(value);

    qsizetype entryLine = -1;
    qsizetype lastLineOfFirstBlock = -1; // of the section's first block
    bool inSection = false;
    bool firstBlockOver = false;
    bool hasContent = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray body = withoutEnding(lines[i]);
        switch (kindOf(body)) {
        case LineKind::Blank:
            break;
        case LineKind::Comment:
            hasContent = true;
            break;
        case LineKind::SectionHeader:
            hasContent = true;
            if (inSection)
                firstBlockOver = true;
            inSection = sectionOf(body) == sectionName;
            if (inSection && lastLineOfFirstBlock < 0)
                lastLineOfFirstBlock = i;
            break;
        case LineKind::Entry:
            hasContent = true;
            if (inSection && keyOf(body) == keyName)
                entryLine = i;
            if (inSection && !firstBlockOver)
                lastLineOfFirstBlock = i;
            break;
        }
    }

    const QByteArray newEntry = keyName + '=' + newValue;
    if (entryLine >= 0) {
        const QByteArray &line = lines[entryLine];
        const QByteArray body = withoutEnding(line);
        lines[entryLine] = body.left(body.indexOf('=')) + '=' + newValue + line.mid(body.size());
    } else {
        if (!lines.isEmpty() && !lines.last().endsWith('\n'))
            lines.last() += ending;
        if (lastLineOfFirstBlock >= 0) {
            lines.insert(lastLineOfFirstBlock + 1, newEntry + ending);
        } else {
            if (hasContent)
                lines << ending;
            lines << '[' + sectionName + ']' + ending << newEntry + ending;
        }
    }

    SettingsText changed(lines.join(), m_settingsFile);
    QVariantMap expected = m_entries;
    expected.insert(entryKey(section, key), value);
    if (changed.m_entries != expected)
        throw SettingsError("the settings would not read back as written");
    return changed;
}

} // namespace settings
