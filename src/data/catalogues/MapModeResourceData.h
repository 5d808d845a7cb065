#pragma once

#include <string>
#include <vector>

#include "data/types/ModeGameType.h"

namespace tikkel {

// A night tile of the home screen.
struct InfoMap {
    ModeGameType modeGameType = ModeGameType::Night1;
    std::string ModeIMG;  // asset path
    std::string ModeText;
    bool isUnlockFree = false;
    bool isMostPlayer = false;
    bool isCommingSoon = false;
    bool isSkipCheckUnlockFirst = false;
};

// The night tiles in night order.
struct MapModeResourceData {
    std::vector<InfoMap> ListInfoMap;

    const InfoMap* GetInfoMap(ModeGameType modeGameType) const;
};

}  // namespace tikkel
