#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// The name as catalogues and analytics write it ("MoreTime"), or nothing for an unknown one.
std::optional<SkillNameType> ParseSkillNameType(std::string_view name);
// The name, or "?" outside the list.
std::string_view ToString(SkillNameType skill);

}  // namespace tikkel
