/*
 * Samples a level on a regular grid and keeps the points where a clearance circle fits. Both
 * samplers build candidates column by column and pass them to the same blocked test, which runs
 * over the walls and then the cabinets. Doors, pipes and other objects do not block a point.
 */
#include "match/level/LevelGrid.h"

#include <cmath>

#include "match/level/LevelGeometry.h"

namespace tikkel {

Vector2 LevelGrid::WorldPos(const LevelDescription& level, int i, int j) {
    // The halves are integer divisions: with width 57 and cellSize 2, i = 0 gives x = 0 - 28 =
    // -28, not -28.5.
    return {static_cast<float>(i * level.cellSize - level.width / 2),
            static_cast<float>(j * level.cellSize - level.height / 2)};
}

bool LevelGrid::IsBlocked(const LevelDescription& level, Vector2 point, float radius) {
    for (const LevelWall& wall : level.walls)
        if (LevelGeometry::CircleOverlaps(wall.outline, point, radius)) return true;
    for (const LevelBox& cabinet : level.cabinets)
        if (LevelGeometry::CircleOverlaps(cabinet.corners, point, radius)) return true;
    return false;
}

std::vector<Vector2> LevelGrid::FreeCells(const LevelDescription& level) {
    std::vector<Vector2> cells;
    // A partial last cell is dropped: width 57 with cellSize 2 gives 28 columns, the last at x =
    // 54 - 28 = 26. cellSize must not be 0, which LevelLoader ensures for the maps it reads.
    for (int i = 0; i < level.width / level.cellSize; ++i)
        for (int j = 0; j < level.height / level.cellSize; ++j) {
            const Vector2 candidate = WorldPos(level, i, j);
            if (!IsBlocked(level, candidate, level.viewRadius)) cells.push_back(candidate);
        }
    return cells;
}

std::vector<Vector2> LevelGrid::RoomPoints(const LevelDescription& level, const LevelRoom& room) {
    // The grid is laid about the room's centre: offsets i * cellSize - width / 2 for a room width x height.
    constexpr float kOffsetDivisor = 2.0f;
    // Rounded, not truncated, because the size comes from a float division: 5.9999 must count as 6
    // units, or the room would lose a column.
    const int width = static_cast<int>(std::lround(room.box.size.x));
    const int height = static_cast<int>(std::lround(room.box.size.y));
    const float c = static_cast<float>(room.cellSize);
    const Vector2 origin = room.box.center;
    std::vector<Vector2> points;
    for (int i = 0; i < width / room.cellSize; ++i)
        for (int j = 0; j < height / room.cellSize; ++j) {
            const Vector2 p{(origin.x + static_cast<float>(i)) * c -
                                (static_cast<float>(width) / kOffsetDivisor + origin.x),
                            (origin.y + static_cast<float>(j)) * c -
                                (static_cast<float>(height) / kOffsetDivisor + origin.y)};
            if (!IsBlocked(level, p, room.viewRadius)) points.push_back(p);
        }
    return points;
}

}  // namespace tikkel
