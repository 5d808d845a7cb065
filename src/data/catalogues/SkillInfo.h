#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/types/SkillNameType.h"

namespace tikkel {

struct StatsSkillInfo {
    float statsModifier = 0.0f;
};

// One booster of the skill catalogue. Pictures are asset paths.
struct SkillInfo {
    std::string skillNameString;  // display name
    int32_t id = 0;
    SkillNameType skillName = SkillNameType::None;
    std::string icon;
    std::string iconOff;
    std::string detail;
    std::string skillInfoText;
    int32_t levelMax = 1;
    std::vector<StatsSkillInfo> stats;
};

}  // namespace tikkel
