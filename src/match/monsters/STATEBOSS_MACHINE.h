#pragma once

#include <cstdint>

namespace tikkel {

// What a monster is doing.
enum class STATEBOSS_MACHINE : int32_t {
    IDLE = 0,
    WALK = 1,
    RUN = 2,
    ATTACKSLIP = 3,
    ATTACKEXACTLY = 4,
    IDLECARRY = 5,
    RUNCARRY = 6,
};

}  // namespace tikkel
