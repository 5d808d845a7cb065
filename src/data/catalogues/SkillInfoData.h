#pragma once

#include <vector>

#include "data/catalogues/SkillInfo.h"

namespace tikkel {

// The skill catalogue; an entry is found by its id or by its kind, independently.
struct SkillInfoData {
    std::vector<SkillInfo> listSkillInfo;

    const SkillInfo* GetSkillInfo(int32_t id) const;
    const SkillInfo* GetSkillInfo(SkillNameType skillName) const;
};

}  // namespace tikkel
