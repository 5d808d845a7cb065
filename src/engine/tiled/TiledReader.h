#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tiled/TiledMap.h"

namespace tikkel {

// Reads maps saved by the Tiled map editor in its JSON format (.tmj / .json). Unknown members are
// ignored; a missing or malformed member fails the read with an error naming the source and, where
// there is one, the layer or object id.
// Bounds a map must keep while it is read, so a damaged or hostile file cannot exhaust memory or
// time before its reader has a say. A game passes its own, tighter bounds.
struct TiledLimits {
    int maxSide = 1 << 12;            // tiles per side of the map and of each tile layer
    int maxTileSize = 1 << 10;        // pixels per side of a tile
    size_t maxObjects = 1 << 16;      // objects in all layers together
    size_t maxShapePoints = 1 << 12;  // points of one polygon or polyline
    double maxCoordinate = 1e7;       // largest magnitude of an object's position, size or rotation
};

class TiledReader {
public:
    static std::optional<TiledMap> ReadFile(const std::string& path, std::string& error,
                                            const TiledLimits& limits = {});
    static std::optional<TiledMap> Parse(std::string_view json, const std::string& sourceName,
                                         std::string& error, const TiledLimits& limits = {});
};

}  // namespace tikkel
