#pragma once

#include <optional>

// Which face goes with a shown percentage: 0 astonished, 1 sad, 2 plain
// smile, 3 broad grin, 4 laughing; none at 0 or below and above 99.
constexpr std::optional<int> moodFace(int shown)
{
    if (shown <= 0 || shown > 99)
        return std::nullopt;
    if (shown <= 20)
        return 0;
    if (shown <= 50)
        return 1;
    if (shown <= 70)
        return 2;
    if (shown < 90)
        return 3;
    return 4;
}
