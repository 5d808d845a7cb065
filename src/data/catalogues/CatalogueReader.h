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

// Reads one catalogue from its JSON text. `file` names it in the errors; a picture must be an
// existing file under the assets folder. An entry with a problem is reported and left out.
class CatalogueReader {
public:
    CatalogueReader(std::string_view file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    SkinResourceData ReadSkins(std::string_view text);
    SkillInfoData ReadSkills(std::string_view text);
    MissionIngameData ReadMissions(std::string_view text);
    ItemsIngameData ReadItems(std::string_view text);
    MapModeResourceData ReadMapModes(std::string_view text);
    ItemResourceData ReadItemResources(std::string_view text);

private:
    std::string file_;
    std::vector<std::string>& errors_;
};

}  // namespace tikkel
