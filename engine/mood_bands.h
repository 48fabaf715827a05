#pragma once

#include <QString>

#include <optional>

namespace engine {

// The faces of the mood frame, in the order the frame holds them.
enum class Mood { Astonished, Sad, Smile, Grin, Laugh };

// The percentage the result display shows: the tens text and then the ones
// text read together as one decimal number, so that tens 5 and ones 10 read
// 510. An empty display reads 0.
int shownPercentage(const QString &tens, const QString &ones);

// Which face goes with a shown percentage: none at 0 or below and above 99.
// Each band takes its upper limit: 20, 50 and 70 belong to the lower band,
// 90 to the laughing one.
std::optional<Mood> moodFor(int shown);

} // namespace engine
