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

constexpr int kDigitsPerQuote = 5;

} // namespace

const Quote &quoteForDigit(int digit)
{
    for (int row = 0; row < 4; ++row) {
        if (digit == row || digit == row + kDigitsPerQuote)
            return kQuotes[row];
    }
    return kQuotes[4];
}

} // namespace engine
