/*
 * Splits the map into nodes of one unit, marks those with enough clearance from obstacles, and
 * spreads from a given point to find the ones a character can walk to. The constructor fills the
 * walkable marks, FloodFrom the reached ones, and IsReachable reads the latter, so it says no
 * everywhere until a flood has run. Marks and count are not reset between floods, so use one flood
 * per object.
 */
#include "WalkableArea.h"

#include <algorithm>
#include <cmath>

#include "match/level/LevelGrid.h"

namespace tikkel {

// Negative sizes become empty grids. reached_ takes its size from walkable_, so walkable_ must be
// declared before it in the class.
WalkableArea::WalkableArea(const LevelDescription& level)
    : width_(level.width),
      height_(level.height),
      walkable_(
          static_cast<size_t>(std::max(level.width, 0)) * static_cast<size_t>(std::max(level.height, 0)), 0),
      reached_(walkable_.size(), 0) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Centre of the node on a map whose origin is in the middle: with width 10, x = 0
            // gives -4.5 and x = 9 gives 4.5.
            const Vector2 center{static_cast<float>(x) - static_cast<float>(width_) / 2.0f + 0.5f,
                                 static_cast<float>(y) - static_cast<float>(height_) / 2.0f + 0.5f};
            const bool free = !LevelGrid::IsBlocked(level, center, kClearance);
            walkable_[Index(x, y)] = free;
            walkableCount_ += free;
        }
}

bool WalkableArea::NodeOf(Vector2 point, int& x, int& y) const {
    // floor rather than a plain cast: with width 10, -5.2 becomes -0.2 and then -1, which is
    // rejected, while a cast would round it to node 0. x and y are written even when the result is
    // false.
    x = static_cast<int>(std::floor(point.x + static_cast<float>(width_) / 2.0f));
    y = static_cast<int>(std::floor(point.y + static_cast<float>(height_) / 2.0f));
    return x >= 0 && y >= 0 && x < width_ && y < height_;
}

bool WalkableArea::IsWalkable(Vector2 point) const {
    int x = 0;
    int y = 0;
    return NodeOf(point, x, y) && walkable_[Index(x, y)];
}

void WalkableArea::FloodFrom(Vector2 from) {
    int sx = 0;
    int sy = 0;
    if (!NodeOf(from, sx, sy)) return;
    std::vector<std::pair<int, int>> open;
    // Takes the first walkable node among the 3 by 3 around the point, so a start slightly inside
    // a wall still works. If there is none, nothing is reached.
    for (int dy = -1; dy <= 1 && open.empty(); ++dy)
        for (int dx = -1; dx <= 1 && open.empty(); ++dx) {
            const int x = sx + dx;
            const int y = sy + dy;
            if (x >= 0 && y >= 0 && x < width_ && y < height_ && walkable_[Index(x, y)])
                open.emplace_back(x, y);
        }
    for (const auto& [x, y] : open) reached_[Index(x, y)] = 1;
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        ++reachedCount_;
        // Straight steps only, so the flood does not slip diagonally between two blocked nodes.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const size_t i = Index(nx, ny);
            if (walkable_[i] && !reached_[i]) {
                // Marked when added, not when taken out, so a node enters the list once and is
                // counted once.
                reached_[i] = 1;
                open.emplace_back(nx, ny);
            }
        }
    }
}

bool WalkableArea::IsReachable(Vector2 point) const {
    int sx = 0;
    int sy = 0;
    if (!NodeOf(point, sx, sy)) return false;
    // A reached node next to the point is enough, diagonals included, because objects may stand on
    // blocked ground. The point itself must still lie on the map.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = sx + dx;
            const int y = sy + dy;
            if (x >= 0 && y >= 0 && x < width_ && y < height_ && reached_[Index(x, y)]) return true;
        }
    return false;
}

}  // namespace tikkel
