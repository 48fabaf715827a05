/*
 * Runs one calculation: pairs the names, tallies the paired string against the seen record and
 * folds the counts to the two display texts.
 */
#include "engine/calculation.h"

#include "engine/augment.h"
#include "engine/fold.h"
#include "engine/tally.h"

namespace engine {

Outcome calculate(const QString &first, const QString &second, SeenRecord &seen)
{
    using Kind = Outcome::Kind;
    const QString zero = QStringLiteral("0");

    seen.recreate();
    const QString paired = augment(first, second);
    if (paired == kEmpty)
        return {Kind::Rejected, zero, zero};
    if (paired == kSame)
        return {Kind::Same, QStringLiteral("9"), QStringLiteral("9")};

    const auto counts = tally(paired, seen);
    if (!counts)
        return {Kind::TooLong, zero, zero};
    const Digits digits = fold(*counts);
    // The earlier returns skip this, since none of them offers a character to check().
    seen.resetCount();
    return {Kind::Percentage, digits.tens, digits.ones};
}

int shownPercentage(const QString &tens, const QString &ones)
{
    return (tens + ones).toInt();
}

} // namespace engine
