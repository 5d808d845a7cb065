/*
 * Fills one struct with six parsed catalogues by running the same read-and-parse step on each
 * file, a member function pointer choosing the parser. Problems from all files gather in one list,
 * so a file that cannot be read leaves its catalogue default-constructed and loading goes on with
 * the next.
 */
#include "data/catalogues/Catalogues.h"

#include "data/catalogues/CatalogueReader.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

template <class T>
T ReadFile(std::string_view file, std::vector<std::string>& errors,
           T (CatalogueReader::*read)(std::string_view)) {
    const auto text = FileSystem::ReadAsset(file);
    if (!text) {
        errors.push_back(std::string(file) + ": cannot be read");
        return {};
    }
    CatalogueReader reader(file, errors);
    return (reader.*read)(*text);
}

}  // namespace

Catalogues Catalogues::Load() {
    Catalogues c;
    c.skinResourceData = ReadFile(SkinFile, c.errors, &CatalogueReader::ReadSkins);
    c.skillInfoData = ReadFile(SkillFile, c.errors, &CatalogueReader::ReadSkills);
    c.missionIngameData = ReadFile(MissionFile, c.errors, &CatalogueReader::ReadMissions);
    c.itemsIngameData = ReadFile(ItemsFile, c.errors, &CatalogueReader::ReadItems);
    c.mapModeResourceData = ReadFile(MapModeFile, c.errors, &CatalogueReader::ReadMapModes);
    c.itemResourceData = ReadFile(ItemResourceFile, c.errors, &CatalogueReader::ReadItemResources);
    for (const std::string& error : c.errors) Log::Error(error);
    return c;
}

const Catalogues& Catalogues::Shared() {
    // A function-local static is initialised once even when several threads arrive together, so
    // the files are read and their problems logged a single time.
    static const Catalogues catalogues = Load();
    return catalogues;
}

}  // namespace tikkel
