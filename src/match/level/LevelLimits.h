#pragma once

#include <cstddef>

#include "engine/tiled/TiledReader.h"

namespace tikkel {

// What a night map may hold. The game and tools/levelcheck both read maps through LevelLoader, so a
// map the checker passes is one the game can build: nothing in it can exhaust memory (a map or room
// too large for its grids), time (a wall of a million points) or the physics (a wall at 1e308).
struct LevelLimits {
    static constexpr int kMaxSide = 256;              // nodes per side; the nights are 56 to 100
    static constexpr int kMaxTileSize = 256;          // pixels per tile
    static constexpr size_t kMaxObjects = 2048;       // in all layers; a night holds about 100
    static constexpr size_t kMaxWallPoints = 64;      // points of one polygon wall
    static constexpr float kMaxReachOutside = 16.0f;  // units an object may reach past the map's edge
    static constexpr double kMaxPropertyValue = 1e6;  // magnitude of a number property

    // The same bounds for the map reader, so a map past them is refused before it is read whole.
    static TiledLimits Reader() {
        TiledLimits limits;
        limits.maxSide = kMaxSide;
        limits.maxTileSize = kMaxTileSize;
        limits.maxObjects = kMaxObjects;
        limits.maxShapePoints = kMaxWallPoints;
        limits.maxCoordinate = static_cast<double>(kMaxSide + 2 * kMaxReachOutside) * kMaxTileSize;
        return limits;
    }
};

}  // namespace tikkel
