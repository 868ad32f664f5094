// Reduced motion, as the player chose it: what moves or scales (shakes, glides, flying
// texts, the celebration, panels growing in) becomes a short fade in place.
#pragma once
#include <algorithm>

#include "data/PlayerChoices.h"

namespace motion {

inline bool reduced() {
    return choices::access.reduceMotion;
}
// An animation's length: as designed, or no longer than the short fade.
inline float seconds(float designed) {
    return reduced() ? std::min(designed, choices::kReducedMotionSeconds) : designed;
}
// A displacement or growth: as designed, or none.
inline float amount(float designed) {
    return reduced() ? 0.0f : designed;
}

}  // namespace motion
