/*
 * Scans the list for a mission kind; the result points into that list and lives no longer than its
 * entry.
 */
#include "data/catalogues/MissionIngameData.h"

#include "data/catalogues/FindFirst.h"

namespace tikkel {

const MissionIngameInfo* MissionIngameData::GetMissionIngameInfo(MissionIngameName missionIngameName) const {
    return FindFirst(missionIngameInfo, &MissionIngameInfo::missionIngameName, missionIngameName);
}

}  // namespace tikkel
