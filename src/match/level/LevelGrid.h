#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "match/level/LevelDescription.h"

namespace tikkel {

// The level's sampled grid: free cells for roaming and key positions, and a room's walking points.
// A point is free when a circle of the clearance radius around it touches no wall and no cabinet.
class LevelGrid {
public:
    // Cell (i, j) of the free-cell grid: (i * cellSize - width / 2, j * cellSize - height / 2), integer
    // halves.
    static Vector2 WorldPos(const LevelDescription& level, int i, int j);
    static bool IsBlocked(const LevelDescription& level, Vector2 point, float radius);
    // Every free sampled cell, in (i, j) order (i outer).
    static std::vector<Vector2> FreeCells(const LevelDescription& level);
    // The room's free walking points over its own width x height grid about its centre.
    static std::vector<Vector2> RoomPoints(const LevelDescription& level, const LevelRoom& room);
};

}  // namespace tikkel
