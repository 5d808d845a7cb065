#pragma once

#include <optional>
#include <string>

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
    static std::optional<LevelDescription> FromMap(const TiledMap& map, const std::string& source,
                                                   std::string& error);
    // The file a level resource is read from.
    static std::string ResourcePath(const std::string& resource);
};

}  // namespace tikkel
