#pragma once

#include <optional>

namespace engine {

// The faces of the mood frame, in the order the frame holds them.
enum class Mood { Astonished, Sad, Smile, Grin, Laugh };

// Which face goes with a shown percentage: none at 0 or below and above 99.
// Each band takes its upper limit: 20, 50 and 70 belong to the lower band,
// 90 to the laughing one.
std::optional<Mood> moodFor(int shown);

} // namespace engine
