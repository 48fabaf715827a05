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
// The last quote takes the digits 4 and 9, and anything else.
constexpr std::size_t kLastQuote = kQuotes.size() - 1;

} // namespace

const Quote &quoteForDigit(int digit)
{
    for (std::size_t row = 0; row < kLastQuote; ++row) {
        if (digit == int(row) || digit == int(row) + kDigitsPerQuote)
            return kQuotes[row];
    }
    return kQuotes[kLastQuote];
}

} // namespace engine
