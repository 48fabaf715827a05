#include "engine/name_rules.h"

#include <QLocale>

#include <algorithm>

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
    bool ok = false;
    QLocale().toDouble(trimmed, &ok);
    return ok;
}

} // namespace engine
