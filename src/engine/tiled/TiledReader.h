#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tiled/TiledMap.h"

namespace tikkel {

// Reads maps saved by the Tiled map editor in its JSON format (.tmj / .json). Unknown members are
// ignored; a missing or malformed member fails the read with an error naming the source and, where
// there is one, the layer or object id.
class TiledReader {
public:
    static std::optional<TiledMap> ReadFile(const std::string& path, std::string& error);
    static std::optional<TiledMap> Parse(std::string_view json, const std::string& sourceName,
                                         std::string& error);
};

}  // namespace tikkel
