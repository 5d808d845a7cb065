#pragma once

#include <cstdint>

namespace tikkel {

// The monster kind that made a catch.
enum class BossType : int32_t {
    None = 0,
    Plushor = 1,
    SpindlaLimb = 2,
    CrattoWisp = 3,
};

}  // namespace tikkel
