#include "data/catalogues/SkillInfoData.h"

namespace tikkel {

const SkillInfo* SkillInfoData::GetSkillInfo(int32_t id) const {
    for (const SkillInfo& info : listSkillInfo)
        if (info.id == id) return &info;
    return nullptr;
}

const SkillInfo* SkillInfoData::GetSkillInfo(SkillNameType skillName) const {
    for (const SkillInfo& info : listSkillInfo)
        if (info.skillName == skillName) return &info;
    return nullptr;
}

}  // namespace tikkel
