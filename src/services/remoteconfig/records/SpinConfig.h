#pragma once

#include <cstdint>
#include <vector>

namespace tikkel {

// The spin wheel's slices and odds (remote key "SpinConfig").
struct SpinConfig {
    int32_t TimeResetSpin = 0;
    std::vector<float> ListPercentageSpin;  // relative chances
    std::vector<int32_t> ListTypeSpinReward;
    std::vector<int32_t> ListTypeSpin;
    std::vector<int32_t> ListValueSpin;
    int32_t DefaultSpinReward = 0;
    int32_t DefaultDiamondSpinReward = 0;
    int32_t StarSpin = 0;
    int32_t DiamondSpin = 0;
};

}  // namespace tikkel
