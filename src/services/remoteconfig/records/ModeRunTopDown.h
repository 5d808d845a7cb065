#pragma once

#include <cstdint>
#include <vector>

namespace tikkel {

// Race-night rewards by finishing place (remote key "ModeRunTopDown").
struct ModeRunTopDown {
    std::vector<int32_t> ListTypeReward;
    std::vector<int32_t> ListValueReward;
};

}  // namespace tikkel
