#pragma once

#include <QString>

#include <array>

struct Quote
{
    QString firstLine;
    QString secondLine;
};

// The five love quotes, each serving two last digits of the visit count.
// Blanks at the ends are part of the text.
inline const std::array<Quote, 5> kQuotes = {{
    {QStringLiteral("You are simply the best,"), QStringLiteral("Quiet scinllating from the rest.")},
    {QStringLiteral("Oh dearest! I live in your quest; "),
     QStringLiteral("for you, are better than the Best.")},
    {QStringLiteral("Farthest or nearest; in the midst of heat and mist,"),
     QStringLiteral("You pierce my heart through my chest")},
    {QStringLiteral("You are the Feminist of my toast,"), QStringLiteral("And the choice of my thirst.")},
    {QStringLiteral("Probably the first and the last, "),
     QStringLiteral("You are everlasting and never lost.")},
}};

// 0 or 5, 1 or 6, 2 or 7 and 3 or 8 have their rows; anything else takes the
// row for 4 or 9.
inline const Quote &quoteForDigit(int digit)
{
    for (int row = 0; row < 4; ++row) {
        if (digit == row || digit == row + 5)
            return kQuotes[row];
    }
    return kQuotes[4];
}
