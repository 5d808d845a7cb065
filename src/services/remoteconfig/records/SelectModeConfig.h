#pragma once

#include <cstdint>
#include <vector>

namespace tikkel {

// Diamond price of each night (remote key "SelectModeConfig").
struct SelectModeConfig {
    std::vector<int32_t> DiamondUnlockNight;
};

}  // namespace tikkel
