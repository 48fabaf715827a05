/*
 * Picks the face for a shown percentage by testing ascending upper limits in turn.
 */
#include "engine/mood_bands.h"

namespace engine {

std::optional<Mood> moodFor(int shown)
{
    if (shown <= 0 || shown > 99)
        return std::nullopt;
    if (shown <= 20)
        return Mood::Astonished;
    if (shown <= 50)
        return Mood::Sad;
    if (shown <= 70)
        return Mood::Smile;
    // Strictly below, so 90 laughs.
    if (shown < 90)
        return Mood::Grin;
    return Mood::Laugh;
}

} // namespace engine
