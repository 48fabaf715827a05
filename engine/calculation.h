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
    // The two texts the result display shows, tens first: what the fold
    // left in its two slots, "9" and "9" for equal names, "0" and "0" for a
    // rejected or too long pair. A fold slot may hold 10.
    QString tens;
    QString ones;
};

// One calculation from the two names as typed. The seen record is made
// afresh before the tally and its count set back to 0 once the calculation
// is over, so it is ready for the next one whatever the outcome.
Outcome calculate(const QString &first, const QString &second, SeenRecord &seen);

// The percentage the result display shows: the tens text and then the ones
// text read together as one decimal number, so that tens 5 and ones 10 read
// 510. An empty display reads 0.
int shownPercentage(const QString &tens, const QString &ones);

} // namespace engine
