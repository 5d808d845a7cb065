#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/level/LevelDescription.h"

namespace tikkel {

struct TiledMap;

// Turns a night map into its level description. A missing or malformed object or property fails the
// load with an error naming the file and the object's id.
class LevelLoader {
public:
    // A level resource such as "Levels/Level_3", looked up under the assets folder.
    static std::optional<LevelDescription> LoadResource(const std::string& resource, std::string& error);
    static std::optional<LevelDescription> LoadFile(const std::string& path, std::string& error);
    // A map's text, read within the shared level limits; `source` names it in errors.
    static std::optional<LevelDescription> Parse(std::string_view text, const std::string& source,
                                                 std::string& error);
    static std::optional<LevelDescription> FromMap(const TiledMap& map, const std::string& source,
                                                   std::string& error);
    // The file a level resource is read from.
    static std::string ResourcePath(const std::string& resource);
    // "Levels/Level_" and the number.
    static std::string ResourceName(int number);
    // Every level the nights load (ordinary, train and race levels), by number.
    static std::vector<std::string> NightLevelResources();
};

}  // namespace tikkel
