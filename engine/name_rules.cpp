#include "engine/name_rules.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace engine {

QString lowerCaseLetters(const QString &text)
{
    QString lowered = text;
    for (QChar &character : lowered) {
        if (character.isUpper())
            character = character.toLower();
    }
    return lowered;
}

bool isNumeric(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool hasDigit = std::any_of(trimmed.cbegin(), trimmed.cend(),
                                      [](QChar character) { return character.isDigit(); });
    if (!hasDigit)
        return false;
    const QLocale locale;
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (ok || std::isinf(value))
        return true; // a number too large for a double is a number all the same
    // So is one too long or too small for it, such as 400 digits or 1e-400:
    // with every digit from 1 to 9 made a 0, it keeps its form but fits a
    // double whatever its length or exponent.
    QString zeroed = trimmed;
    for (QChar &character : zeroed) {
        if (character >= u'1' && character <= u'9')
            character = u'0';
    }
    locale.toDouble(zeroed, &ok);
    return ok;
}

} // namespace engine
