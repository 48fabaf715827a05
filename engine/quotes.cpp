/*
 * Holds five two-line quotes and picks one by a digit.
 */
#include "engine/quotes.h"

#include <array>

namespace engine {
namespace {

const std::array<Quote, 5> kQuotes = {{
    {QStringLiteral("You are simply the best,"), QStringLiteral("Quiet scinllating from the rest.")},
    {QStringLiteral("Oh dearest! I live in your quest; "),
     QStringLiteral("for you, are better than the Best.")},
    {QStringLiteral("Farthest or nearest; in the midst of heat and mist,"),
     QStringLiteral("You pierce my heart through my chest")},
    {QStringLiteral("You are the Feminist of my toast,"), QStringLiteral("And the choice of my thirst.")},
    {QStringLiteral("Probably the first and the last, "),
     QStringLiteral("You are everlasting and never lost.")},
}};

} // namespace

const Quote &quoteForDigit(int digit)
{
    // digit % 5 folds 0 to 9 onto the five entries, so 7 picks index 2; 9 gives index 4, like any
    // value outside 0 to 9, which keeps the index in range.
    return kQuotes[digit >= 0 && digit <= 9 ? digit % 5 : 4];
}

} // namespace engine
