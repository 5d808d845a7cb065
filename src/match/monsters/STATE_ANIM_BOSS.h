#pragma once

#include <cstdint>

namespace tikkel {

// The monster animator's states, numbered as the states report themselves when entered.
enum class STATE_ANIM_BOSS : int32_t {
    IDLE = 0,
    RUN = 1,
    WALK = 2,
    ATTACKSLIP = 3,
    ATTACKEXACTLY = 4,
    SCAN = 5,
    IDLECARRY = 6,
    RUNCARRY = 7,
    LOSE = 8,
    WIN = 9,
};

}  // namespace tikkel
