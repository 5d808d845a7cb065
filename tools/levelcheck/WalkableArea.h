#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "match/level/LevelDescription.h"

namespace tikkel {

// The level's path nodes (one per unit) that a character can stand on, and those reachable from
// one node by walking. Doors count as passable: they all open sooner or later.
class WalkableArea {
public:
    static constexpr float kClearance = 0.45f;

    explicit WalkableArea(const LevelDescription& level);

    // Floods from the node under `from` (or the nearest walkable one next to it).
    void FloodFrom(Vector2 from);
    // The node under the point, or one of its neighbours, was reached by the flood.
    bool IsReachable(Vector2 point) const;
    bool IsWalkable(Vector2 point) const;
    int walkableCount() const { return walkableCount_; }
    int reachedCount() const { return reachedCount_; }

private:
    int width_;
    int height_;
    std::vector<char> walkable_;
    std::vector<char> reached_;
    int walkableCount_ = 0;
    int reachedCount_ = 0;

    bool NodeOf(Vector2 point, int& x, int& y) const;
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
};

}  // namespace tikkel
