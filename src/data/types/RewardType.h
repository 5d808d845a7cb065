#pragma once

#include <cstdint>

namespace tikkel {

// What a personal card rewards. Stored in the save as its number.
enum class RewardType : int32_t {
    None = 0,
    Skin = 1,
    Item = 2,
};

}  // namespace tikkel
