#pragma once

#include <cstdint>

namespace tikkel {

// What a reward item is. Stored in the save as its number.
enum class ItemResourceType : int32_t {
    None = 0,
    Coin = 1,
    Diamond = 2,
    Skin = 3,
};

}  // namespace tikkel
