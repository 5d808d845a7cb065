/*
 * Holds the fixed step to at least 0.0001 seconds and the time scale to zero or more.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace tikkel {

void Time::SetFixedDeltaTime(float seconds) {
    state_.fixedDeltaTime = std::max(seconds, 0.0001f);
}

void Time::SetTimeScale(float scale) {
    state_.timeScale = std::max(scale, 0.0f);
}

}  // namespace tikkel
