#pragma once

#include <QStringList>

namespace engine {

struct Digits
{
    QString tens; // what ends in slot 1
    QString ones; // what ends in slot 0
};

// Folds the tally down to two numbers: each pass adds the entries pairwise
// from both ends inward (the middle one of an odd list stands alone) and
// replaces a two-digit sum, once, by the sum of its digits. Passes repeat
// while three or more entries remain. Slots that were never written read as
// empty texts.
Digits fold(const QStringList &counts);

} // namespace engine
