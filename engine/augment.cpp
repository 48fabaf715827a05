/*
 * Turns two typed names into the paired string the tally counts, or into a fixed answer that ends
 * the calculation.
 */
#include "engine/augment.h"

#include "engine/name_rules.h"

namespace engine {

QString augment(const QString &first, const QString &second)
{
    const QString lowerFirst = lowerCaseLetters(first);
    const QString lowerSecond = lowerCaseLetters(second);

    const bool rejected = second.isEmpty() || first.isEmpty() || isNumeric(first)
                          || isNumeric(second);
    if (rejected)
        return kEmpty;
    // Compared after lower-casing, so "Ann" and "ANN" give kSame.
    if (lowerFirst == lowerSecond)
        return kSame;
    return lowerFirst + QStringLiteral("loves") + lowerSecond;
}

} // namespace engine
