#pragma once

#include <cstdint>

namespace tikkel {

// An owned skill of the skill catalogue and the level reached (1-based).
struct SkillData {
    int32_t id = 0;
    int32_t level = 0;

    bool operator==(const SkillData&) const = default;
};

}  // namespace tikkel
