#pragma once

#include <QString>

namespace engine {

struct Quote
{
    QString firstLine;
    QString secondLine;
};

// The quote of the day for the last digit of the visit count: 0 or 5, 1 or
// 6, 2 or 7 and 3 or 8 have a quote each; anything else takes the fifth.
// Blanks at the ends of the lines are part of the text.
const Quote &quoteForDigit(int digit);

} // namespace engine
