#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalogues/ItemResourceData.h"
#include "data/catalogues/ItemsIngameData.h"
#include "data/catalogues/MapModeResourceData.h"
#include "data/catalogues/MissionIngameData.h"
#include "data/catalogues/SkillInfoData.h"
#include "data/catalogues/SkinResourceData.h"

namespace tikkel {

// The game's fixed content, read from "catalogues/*.json" under assets. Nothing changes it at run
// time.
struct Catalogues {
    SkinResourceData skinResourceData;
    SkillInfoData skillInfoData;
    MissionIngameData missionIngameData;
    ItemsIngameData itemsIngameData;
    MapModeResourceData mapModeResourceData;
    ItemResourceData itemResourceData;

    // Problems found while loading, each naming the file and the item; the item is left out.
    std::vector<std::string> errors;

    static constexpr std::string_view SkinFile = "catalogues/SkinResourceData.json";
    static constexpr std::string_view SkillFile = "catalogues/SkillInfoData.json";
    static constexpr std::string_view MissionFile = "catalogues/MissionIngameData.json";
    static constexpr std::string_view ItemsFile = "catalogues/ItemsIngameData.json";
    static constexpr std::string_view MapModeFile = "catalogues/MapModeResourceData.json";
    static constexpr std::string_view ItemResourceFile = "catalogues/ItemResourceData.json";

    // Reads every catalogue file and logs each problem.
    static Catalogues Load();
    // Loaded on first use and kept for the whole run.
    static const Catalogues& Shared();
};

}  // namespace tikkel
