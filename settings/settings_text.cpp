#include "settings/settings_text.h"

#include "settings/settings_error.h"

#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <optional>

namespace settings {
namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

enum class LineKind { Blank, Comment, SectionHeader, Entry };

// One line of a text: where it starts and ends (after its line ending), and
// its body, without the ending.
struct Line
{
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArrayView body;
};

qsizetype find(QByteArrayView text, char wanted, qsizetype from = 0)
{
    if (from >= text.size())
        return -1;
    const void *found = std::memchr(text.data() + from, wanted, size_t(text.size() - from));
    return found ? static_cast<const char *>(found) - text.data() : -1;
}

// Calls visit with every line of the text, in order.
template<typename Visit>
void forEachLine(QByteArrayView text, Visit visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = find(text, '\n', start);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        QByteArrayView body = text.sliced(start, end - start);
        if (body.endsWith('\n'))
            body.chop(1);
        if (body.endsWith('\r'))
            body.chop(1);
        visit(Line{start, end, body});
        start = end;
    }
}

// The line of the text that holds the byte at the given place.
Line lineAt(QByteArrayView text, qsizetype place)
{
    qsizetype start = place;
    while (start > 0 && text[start - 1] != '\n')
        --start;
    const qsizetype newline = find(text, '\n', place);
    Line line{start, newline < 0 ? text.size() : newline + 1, {}};
    line.body = text.sliced(start, line.end - start);
    if (line.body.endsWith('\n'))
        line.body.chop(1);
    if (line.body.endsWith('\r'))
        line.body.chop(1);
    return line;
}

// The blanks that QByteArray::trimmed() takes away.
bool isBlank(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

LineKind kindOf(QByteArrayView body)
{
    const QByteArrayView line = trimmed(body);
    if (line.isEmpty())
        return LineKind::Blank;
    if (line.startsWith(';'))
        return LineKind::Comment;
    if (line.startsWith('[')) {
        // QSettings reads up to the first ']' and drops whatever follows.
        if (find(line, ']') != line.size() - 1)
            throw SettingsError("a section header of the settings file is malformed");
        return LineKind::SectionHeader;
    }
    if (find(line, '=') < 0)
        throw SettingsError("a line of the settings file is neither a section nor an entry");
    return LineKind::Entry;
}

QByteArrayView sectionOf(QByteArrayView headerBody)
{
    const QByteArrayView header = trimmed(headerBody);
    return trimmed(header.sliced(1, header.size() - 2));
}

QByteArrayView keyOf(QByteArrayView entryBody)
{
    return trimmed(entryBody.first(find(entryBody, '=')));
}

bool isPlainName(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    for (const char character : name) {
        const bool plain = (character >= 'a' && character <= 'z')
                           || (character >= 'A' && character <= 'Z')
                           || (character >= '0' && character <= '9') || character == '_'
                           || character == '-' || character == '.';
        if (!plain)
            return false;
    }
    return true;
}

bool isPlainName(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar character) {
               return character.unicode() < 0x80;
           })
           && isPlainName(QByteArrayView(name.toLatin1()));
}

// The value of an entry line as QSettings takes it: after the first '=', up
// to a ';' outside quotes, where a comment starts; nullopt when QSettings
// would read on into the next line: a line that ends inside quotes or with
// a backslash.
std::optional<QByteArrayView> valueOf(QByteArrayView entryBody)
{
    const qsizetype equals = find(entryBody, '=');
    bool inQuotes = false;
    for (qsizetype i = equals + 1; i < entryBody.size(); ++i) {
        switch (entryBody[i]) {
        case '\\':
            if (++i == entryBody.size())
                return std::nullopt;
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (!inQuotes)
                return entryBody.sliced(equals + 1, i - equals - 1);
            break;
        default:
            break;
        }
    }
    if (inQuotes)
        return std::nullopt;
    return entryBody.sliced(equals + 1);
}

// Whether QSettings reads the line on its own, as the line it is, and its
// names as they stand: so the program's own reading of it agrees with
// QSettings's. Lines that QSettings reads another way (a control character
// that it takes for a line break, a quote or a backslash that carries on
// into the next line, names that it unescapes or treats as special) are
// left to QSettings itself.
bool readsAlike(LineKind kind, QByteArrayView body)
{
    for (const char character : body) {
        if (static_cast<unsigned char>(character) < 0x20 && character != '\t')
            return false;
    }
    switch (kind) {
    case LineKind::Blank:
    case LineKind::Comment:
        return true;
    case LineKind::SectionHeader: {
        const QByteArrayView name = sectionOf(body);
        // "General" names the entries outside any section.
        return isPlainName(name) && trimmed(body).size() == name.size() + 2
               && name.compare("general", Qt::CaseInsensitive) != 0;
    }
    case LineKind::Entry:
        return isPlainName(keyOf(body)) && valueOf(body).has_value();
    }
    return false;
}

// Whether the whole text is UTF-8, read a piece at a time.
bool isUtf8(QByteArrayView bytes)
{
    constexpr qsizetype kPiece = 1 << 16;
    QStringDecoder utf8(QStringDecoder::Utf8);
    std::vector<QChar> decoded(utf8.requiredSpace(kPiece));
    for (qsizetype done = 0; done < bytes.size() && !utf8.hasError(); done += kPiece)
        utf8.appendToBuffer(decoded.data(), bytes.sliced(done, std::min(kPiece, bytes.size() - done)));
    return !utf8.hasError();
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

// A value as QSettings reads it. A plain one (no quotes, escapes, commas,
// control characters or leading '@') is its text without the blanks around
// it; any other is read by QSettings itself, from a file of that one entry.
QVariant valueFrom(QByteArrayView raw, const QString &settingsFile)
{
    QByteArrayView value = raw;
    while (!value.isEmpty() && (value.front() == ' ' || value.front() == '\t'))
        value = value.sliced(1);
    while (!value.isEmpty() && (value.back() == ' ' || value.back() == '\t'))
        value.chop(1);
    const bool plain = !value.startsWith('@') && std::none_of(value.begin(), value.end(), [](char c) {
        return c == '"' || c == '\\' || c == ',' || static_cast<unsigned char>(c) < 0x20;
    });
    if (plain)
        return QString::fromUtf8(value);
    return readAsQSettings("[v]\nv=" + raw.toByteArray() + '\n', settingsFile)
        .value(QStringLiteral("v/v"));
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

size_t hashOf(QByteArrayView section, QByteArrayView key)
{
    return qHash(key, qHash(section, 0));
}

} // namespace

SettingsText::SettingsText(QByteArray bytes, const QString &settingsFile, Reading reading,
                           Index index)
    : m_bytes(std::move(bytes))
    , m_settingsFile(settingsFile)
{
    // QSettings reads a line only up to a NUL, and a rewrite would drop the
    // rest.
    if (m_bytes.contains('\0'))
        throw SettingsError("the settings file holds a NUL byte");
    if (m_bytes.startsWith(kByteOrderMark))
        throw SettingsError("the settings file starts with a byte-order mark");
    if (!isUtf8(m_bytes))
        throw SettingsError("the settings file is not UTF-8");

    m_ownReading = reading == Reading::Own;
    if (m_ownReading)
        m_entryIndex.reserve(size_t(m_bytes.count('\n')) + 1);
    qsizetype entryLines = 0;
    forEachLine(m_bytes, [&](const Line &line) {
        const LineKind kind = kindOf(line.body);
        if (kind == LineKind::Entry)
            ++entryLines;
        if (!m_ownReading)
            return;
        if (!readsAlike(kind, line.body)) {
            m_ownReading = false;
            m_entryIndex = {};
            m_sections = {};
            return;
        }
        if (kind == LineKind::SectionHeader) {
            const QByteArrayView name = sectionOf(line.body);
            m_sections.push_back({name.data() - m_bytes.constData(), name.size()});
        } else if (kind == LineKind::Entry) {
            const QByteArrayView key = keyOf(line.body);
            m_entryIndex.push_back({key.data() - m_bytes.constData(), qint32(key.size()),
                                    qint32(m_sections.size()) - 1});
        }
    });

    if (m_ownReading) {
        if (index == Index::Hashed)
            hashEntries();
        return;
    }
    // An empty text, as before the first start, needs no scratch copy.
    if (!m_bytes.isEmpty())
        m_entries = readAsQSettings(m_bytes, m_settingsFile);
    // A key given twice is read once, and a rewrite would keep only one.
    if (m_entries.size() != entryLines)
        throw SettingsError("an entry of the settings file is given twice or cannot be read");
}

QByteArrayView SettingsText::keyText(const Entry &entry) const
{
    return QByteArrayView(m_bytes).sliced(entry.keyStart, entry.keyLength);
}

QByteArrayView SettingsText::sectionText(const Entry &entry) const
{
    if (entry.section < 0)
        return QByteArrayView();
    const Name &name = m_sections[size_t(entry.section)];
    return QByteArrayView(m_bytes).sliced(name.start, name.length);
}

void SettingsText::hashEntries()
{
    size_t capacity = 8;
    while (capacity < 2 * m_entryIndex.size())
        capacity *= 2;
    m_slots.assign(capacity, 0);
    for (size_t i = 0; i < m_entryIndex.size(); ++i) {
        const QByteArrayView section = sectionText(m_entryIndex[i]);
        const QByteArrayView key = keyText(m_entryIndex[i]);
        for (size_t slot = hashOf(section, key) & (capacity - 1);; slot = (slot + 1) & (capacity - 1)) {
            if (m_slots[slot] == 0) {
                m_slots[slot] = quint32(i + 1);
                break;
            }
            const Entry &other = m_entryIndex[m_slots[slot] - 1];
            // A key given twice is read once, and a rewrite would keep only
            // one.
            if (keyText(other) == key && sectionText(other) == section)
                throw SettingsError("an entry of the settings file is given twice");
        }
    }
}

std::vector<const SettingsText::Entry *> SettingsText::findEntries(QByteArrayView section,
                                                                   QByteArrayView key) const
{
    std::vector<const Entry *> found;
    if (m_slots.empty()) {
        for (const Entry &entry : m_entryIndex) {
            if (keyText(entry) == key && sectionText(entry) == section)
                found.push_back(&entry);
        }
        return found;
    }
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hashOf(section, key) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const Entry &entry = m_entryIndex[m_slots[slot] - 1];
        if (keyText(entry) == key && sectionText(entry) == section) {
            found.push_back(&entry);
            break;
        }
    }
    return found;
}

const QVariantMap &SettingsText::allEntries() const
{
    if (m_ownReading && !m_bytes.isEmpty() && m_entries.isEmpty())
        m_entries = readAsQSettings(m_bytes, m_settingsFile);
    return m_entries;
}

QVariant SettingsText::value(const QString &section, const QString &key) const
{
    if (!m_ownReading || !isPlainName(section) || !isPlainName(key)
        || section.compare(QStringLiteral("general"), Qt::CaseInsensitive) == 0)
        return allEntries().value(entryKey(section, key));
    const std::vector<const Entry *> entries = findEntries(section.toLatin1(), key.toLatin1());
    if (entries.size() != 1)
        return QVariant();
    const Line line = lineAt(m_bytes, entries.front()->keyStart);
    return valueFrom(*valueOf(line.body), m_settingsFile);
}

SettingsText SettingsText::withValue(const QString &section, const QString &key,
                                     const QString &value) const
{
    // "General" names the entries outside any section.
    if (!isPlainName(section) || !isPlainName(key)
        || section.compare(QStringLiteral("general"), Qt::CaseInsensitive) == 0)
        throw SettingsError("settings are filed under plain names only");

    const QByteArrayView text = m_bytes;
    const QByteArray sectionName = section.toUtf8();
    const QByteArray keyName = key.toUtf8();
    const QByteArray newValue = escapedValue(value);

    std::optional<Line> entryLine;
    std::optional<Line> lastLineOfFirstBlock; // of the section's first block
    bool inSection = false;
    bool firstBlockOver = false;
    bool hasContent = false;
    bool crlf = false;
    forEachLine(text, [&](const Line &line) {
        if (line.start == 0)
            crlf = text.sliced(0, line.end).endsWith("\r\n");
        switch (kindOf(line.body)) {
        case LineKind::Blank:
            break;
        case LineKind::Comment:
            hasContent = true;
            break;
        case LineKind::SectionHeader:
            hasContent = true;
            if (inSection)
                firstBlockOver = true;
            inSection = sectionOf(line.body) == sectionName;
            if (inSection && !lastLineOfFirstBlock)
                lastLineOfFirstBlock = line;
            break;
        case LineKind::Entry:
            hasContent = true;
            if (inSection && keyOf(line.body) == keyName)
                entryLine = line;
            if (inSection && !firstBlockOver)
                lastLineOfFirstBlock = line;
            break;
        }
    });
    const QByteArray ending = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    const QByteArray newEntry = keyName + '=' + newValue + ending;

    QByteArray changed;
    if (entryLine) {
        const qsizetype valueStart = entryLine->start + find(entryLine->body, '=') + 1;
        const qsizetype bodyEnd = entryLine->start + entryLine->body.size();
        changed.reserve(text.size() + newValue.size());
        changed.append(text.first(valueStart)).append(newValue).append(text.sliced(bodyEnd));
    } else {
        changed.reserve(text.size() + newEntry.size() + sectionName.size() + 8);
        changed.append(text);
        if (!text.isEmpty() && !text.endsWith('\n'))
            changed.append(ending);
        if (lastLineOfFirstBlock) {
            const qsizetype after =
                lastLineOfFirstBlock->end == text.size() ? changed.size() : lastLineOfFirstBlock->end;
            changed.insert(after, newEntry);
        } else {
            if (hasContent)
                changed.append(ending);
            changed.append('[' + sectionName + ']' + ending).append(newEntry);
        }
    }

    SettingsText result(std::move(changed), m_settingsFile,
                        m_ownReading ? Reading::Own : Reading::ThroughQSettings, Index::Listed);
    bool readsBack = false;
    if (m_ownReading && result.m_ownReading) {
        // Every line but the one changed or added is the same line, read in
        // the same section, and each line is read on its own: the entries are
        // those there were, with this one changed or added, and given once.
        readsBack = result.m_entryIndex.size() == m_entryIndex.size() + (entryLine ? 0 : 1)
                    && result.value(section, key) == QVariant(value);
    } else {
        QVariantMap expected = allEntries();
        expected.insert(entryKey(section, key), value);
        readsBack = result.allEntries() == expected;
    }
    if (!readsBack)
        throw SettingsError("the settings would not read back as written");
    return result;
}

} // namespace settings
