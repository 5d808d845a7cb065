/*
 * Converts booster kinds to and from names through one table indexed by the enum's number.
 */
#include "data/types/SkillNameType.h"

#include <array>

namespace tikkel {

namespace {
constexpr std::array<std::string_view, 7> kNames = {"None",   "BoostSpeed", "ShowMap",  "MoreTime",
                                                    "Shield", "Magnet",     "DropStraw"};
}  // namespace

std::optional<SkillNameType> ParseSkillNameType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SkillNameType>(i);
    return std::nullopt;
}

std::string_view ToString(SkillNameType skill) {
    // A negative number wraps to a huge index, so the one bound test rejects it too.
    const auto index = static_cast<size_t>(skill);
    return index < kNames.size() ? kNames[index] : "?";
}

}  // namespace tikkel
