/*
 * Searches one list by number or by kind; a miss gives null, so the result must be checked before
 * use.
 */
#include "data/catalogues/SkillInfoData.h"

#include "data/catalogues/FindFirst.h"

namespace tikkel {

const SkillInfo* SkillInfoData::GetSkillInfo(int32_t id) const {
    return FindFirst(listSkillInfo, &SkillInfo::id, id);
}

const SkillInfo* SkillInfoData::GetSkillInfo(SkillNameType skillName) const {
    return FindFirst(listSkillInfo, &SkillInfo::skillName, skillName);
}

}  // namespace tikkel
