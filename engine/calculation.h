#pragma once

#include "engine/seen_record.h"

#include <QString>

namespace engine {

// What one calculation of the love percentage came to.
struct Outcome
{
    enum class Kind {
        Rejected,   // a name is empty or a number
        Same,       // the two names are equal once lower-cased
        TooLong,    // the paired string does not fit the slots
        Percentage, // tallied and folded
    };

    Kind kind;
    // The two texts the result display shows: what the fold left in its
    // two slots, "9" and "9" for equal names, "0" and "0" for a rejected or
    // too long pair. A fold slot may hold 10.
    QString ones;
    QString tens;
};

// One calculation from the two names as typed. The seen record is made
// afresh before the tally and its count set back to 0 once the calculation
// is over, so it is ready for the next one whatever the outcome.
Outcome calculate(const QString &first, const QString &second, SeenRecord &seen);

} // namespace engine
