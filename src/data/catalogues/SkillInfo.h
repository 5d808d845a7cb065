#pragma once

#include <cstdint>
#include <string>

#include "data/types/SkillNameType.h"

namespace tikkel {

// One booster of the skill catalogue.
struct SkillInfo {
    std::string skillNameString;
    int32_t id = 0;
    SkillNameType skillName = SkillNameType::None;
    std::string detail;
    std::string skillInfoText;
    int32_t levelMax = 1;
};

}  // namespace tikkel
