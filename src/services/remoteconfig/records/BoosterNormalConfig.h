#pragma once

#include <cstdint>

namespace tikkel {

// Remote key "BoosterNormalConfig".
struct BoosterNormalConfig {
    int32_t MoreTimeBooster = 0;
};

}  // namespace tikkel
