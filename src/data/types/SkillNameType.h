#pragma once

#include <cstdint>

namespace tikkel {

// Booster kinds. Stored in the save as its number.
enum class SkillNameType : int32_t {
    None = 0,
    BoostSpeed = 1,
    ShowMap = 2,
    MoreTime = 3,
    Shield = 4,
    Magnet = 5,
    DropStraw = 6,
};

}  // namespace tikkel
