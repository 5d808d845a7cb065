#pragma once

#include <string>
#include <vector>

#include "data/types/MissionIngameName.h"

namespace tikkel {

// One mini-task kind: its name, its to-do and done pictures (asset paths) and its description.
struct MissionIngameInfo {
    std::string name;
    MissionIngameName missionIngameName = MissionIngameName::None;
    std::string normalSprite;
    std::string completedSprite;
    std::string description;
};

struct MissionIngameData {
    std::vector<MissionIngameInfo> missionIngameInfo;

    const MissionIngameInfo* GetMissionIngameInfo(MissionIngameName missionIngameName) const;
};

}  // namespace tikkel
