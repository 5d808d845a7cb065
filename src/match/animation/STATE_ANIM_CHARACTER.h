#pragma once

#include <cstdint>

namespace tikkel {

// The animation state a character last entered; its animator states report these numbers.
enum class STATE_ANIM_CHARACTER : int32_t {
    IDLE = 0,
    RUN = 1,
    IDLECARRY = 2,
    RUNCARRY = 3,
    DEAD = 4,
    WIN = 5,
    LOSE = 6,
    CAUGHTIDLE = 7,
    CAUGHTRUN = 8,
    STUNNED = 9,
};

}  // namespace tikkel
