/*
 * Finds shortest paths on a padded grid, by plain A* from neighbour to neighbour or by jumps along
 * lines. Search runs the loop: Relax queues a node under its path cost plus the octile distance to
 * the goal, the open list returns the least key, and one of the two Expand methods relaxes what
 * follows. The result stays behind as parent links in nodes_, which FoundCost and FindPath walk
 * back from goal_, so both depend on a search that has just succeeded.
 */
#include "engine/pathfinding/GridSearch.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace tikkel {
namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// Indexes lines_. West and South are stored mirrored, so all four directions can share the same
// Scan call.
enum Heading { East, West, North, South };

}  // namespace

// The row length always has room for width + 2 columns: width 6 gives bit_width(7) = 3 and rows of
// 8, width 7 gives bit_width(8) = 4 and rows of 16.
GridSearch::GridSearch(int width, int height, std::span<const uint8_t> walkable)
    : width_(width),
      height_(height),
      shift_(std::bit_width(static_cast<unsigned>(width + 1))),
      rows_(height + 2) {
    assert(width >= 0 && height >= 0 &&
           walkable.size() == static_cast<size_t>(width) * static_cast<size_t>(height));
    const int rowLength = 1 << shift_;
    // All cells start blocked. SetWalkable ignores points outside the grid, so the border stays
    // blocked for good, and the searches rely on that to stop.
    open_.assign(static_cast<size_t>(rowLength) * static_cast<size_t>(rows_), 0);
    lines_[East] = lines_[West] = BitLines(rows_, rowLength);
    lines_[North] = lines_[South] = BitLines(rowLength, rows_);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (walkable[static_cast<size_t>(y * width + x)]) SetWalkable({x, y}, true);
    nodes_.assign(open_.size(), Node{});
}

void GridSearch::SetWalkable(GridPoint p, bool walkable) {
    if (!Inside(p)) return;
    // open_ and the four line sets hold the same cells and must change together, since the jumps
    // read both.
    open_[static_cast<size_t>(Index(p))] = walkable ? 1 : 0;
    const int x = p.x + 1, y = p.y + 1;
    lines_[East].Set(y, x, walkable);
    // Mirrored position: in rows of 8, padded column 3 is stored at 7 - 3 = 4.
    lines_[West].Set(y, (1 << shift_) - 1 - x, walkable);
    lines_[North].Set(x, y, walkable);
    lines_[South].Set(x, rows_ - 1 - y, walkable);
}

GridSearch::Cost GridSearch::Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    // For 5 across and 2 up this is 7 straight steps, with 2 pairs of them each swapped for a
    // diagonal: 3 straight and 2 diagonal.
    return kStraight * (dx + dy) + (kDiagonal - 2 * kStraight) * std::min(dx, dy);
}

GridSearch::Cost GridSearch::Distance(int32_t a, int32_t b) const {
    return Octile(PaddedX(a) - PaddedX(b), PaddedY(a) - PaddedY(b));
}

void GridSearch::Relax(int32_t next, Cost g, int32_t parent) {
    Node& n = nodes_[static_cast<size_t>(next)];
    // An older stamp means untouched in this search, and an equal one means open, where only a
    // shorter path counts. A closed node has stamp_ + 1 and fails both tests.
    if (n.stamp < stamp_ || (n.stamp == stamp_ && g < n.g)) {
        n.stamp = stamp_;
        n.g = g;
        n.parent = parent;
        openList_.Push(g + Octile(PaddedX(next) - goalX_, PaddedY(next) - goalY_), next);
    }
}

bool GridSearch::Search(GridPoint start, GridPoint goal) {
    expanded_ = 0;
    if (!IsWalkable(start) || !IsWalkable(goal)) return false;
    // Two stamps a search: open, then closed.
    if (stamp_ >= UINT32_MAX - 2) {
        // Before the counter can wrap, it starts over and all stamps are wiped, or old ones could
        // pass for the current search's.
        for (Node& n : nodes_) n.stamp = 0;
        stamp_ = 0;
    }
    stamp_ += 2;
    goal_ = Index(goal);
    goalX_ = PaddedX(goal_);
    goalY_ = PaddedY(goal_);
    const int32_t first = Index(start);
    // The start has cost 0, so its key equals this floor exactly.
    openList_.Clear(Distance(first, goal_));
    // Parent -1 marks the start: it ends the walks back along the path and makes ExpandJumps try
    // every direction.
    Relax(first, 0, -1);
    while (!openList_.empty()) {
        const int32_t at = openList_.Pop();
        Node& current = nodes_[static_cast<size_t>(at)];
        // A node queued again with a shorter path is taken first; its older entries find it closed.
        if (current.stamp != stamp_) continue;
        current.stamp = stamp_ + 1;
        ++expanded_;
        // The goal is tested when taken, not when queued, because a shorter path to it may still
        // turn up in between.
        if (at == goal_) return true;
        if (method_ == Method::AStar)
            ExpandNeighbours(at, current.g);
        else
            ExpandJumps(at, current.g);
    }
    return false;
}

// A walkable cell is never on the border, so its eight neighbours all lie inside open_.
void GridSearch::ExpandNeighbours(int32_t at, Cost g) {
    const uint8_t* open = open_.data();
    const int32_t s = 1 << shift_;
    // Straight steps first, then each diagonal with the two straight steps it must not cut between.
    const int32_t straight[4] = {1, -1, s, -s};
    const int32_t diagonal[4][3] = {{s + 1, 1, s}, {s - 1, -1, s}, {-s + 1, 1, -s}, {-s - 1, -1, -s}};
    for (int32_t d : straight)
        if (open[at + d]) Relax(at + d, g + kStraight, at);
    for (const auto& d : diagonal)
        if (open[at + d[0]] && open[at + d[1]] && open[at + d[2]]) Relax(at + d[0], g + kDiagonal, at);
}

void GridSearch::ExpandJumps(int32_t at, Cost g) {
    auto jump = [&](int dx, int dy) {
        if (const int32_t next = Jump(at, dx, dy); next >= 0) Relax(next, g + Distance(at, next), at);
    };
    const int32_t parent = nodes_[static_cast<size_t>(at)].parent;
    if (parent < 0) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) jump(dx, dy);
        return;
    }
    // Only the directions a shortest path through this cell can take on from the way it came.
    const uint8_t* open = open_.data();
    const int32_t s = 1 << shift_;
    const int fx = PaddedX(parent), fy = PaddedY(parent), hx = PaddedX(at), hy = PaddedY(at);
    // The parent may be many cells away; only the signs matter. From (3, 3) to (7, 3) gives
    // direction (1, 0).
    const int dx = (hx > fx) - (hx < fx), dy = (hy > fy) - (hy < fy);
    // A diagonal arrival goes on along itself and its two straight parts. As corners may not be
    // cut, blocked cells beside it add no other directions.
    if (dx && dy) {
        jump(dx, 0);
        jump(0, dy);
        jump(dx, dy);
    } else if (dx) {
        jump(dx, 0);
        // A turn is needed only where the side cell behind is blocked; otherwise the side was
        // reachable more cheaply from there. Arriving eastwards at (5, 2) with (4, 3) blocked and
        // (5, 3) open, the jumps (0, 1) and (1, 1) are tried too.
        for (int side : {-1, 1})
            if (open[at + side * s] && !open[at - dx + side * s]) {
                jump(0, side);
                jump(dx, side);
            }
    } else {
        jump(0, dy);
        for (int side : {-1, 1})
            if (open[at + side] && !open[at - dy * s + side]) {
                jump(side, 0);
                jump(side, dy);
            }
    }
}

int32_t GridSearch::JumpStraight(int32_t from, int dx, int dy) const {
    const int x = PaddedX(from), y = PaddedY(from);
    const int lastX = (1 << shift_) - 1, lastY = rows_ - 1;
    int found;
    if (dx > 0) {
        // The goal's position is passed only when it lies on this line, and -1 otherwise.
        found = lines_[East].Scan(y, x, goalY_ == y ? goalX_ : -1);
        return found < 0 ? -1 : (y << shift_) | found;
    }
    if (dx < 0) {
        // Positions are mirrored on the way in and back out: in rows of 8, column 5 scans from 2,
        // and a find at 4 means column 3.
        found = lines_[West].Scan(y, lastX - x, goalY_ == y ? lastX - goalX_ : -1);
        return found < 0 ? -1 : (y << shift_) | (lastX - found);
    }
    if (dy > 0) {
        found = lines_[North].Scan(x, y, goalX_ == x ? goalY_ : -1);
        return found < 0 ? -1 : (found << shift_) | x;
    }
    found = lines_[South].Scan(x, lastY - y, goalX_ == x ? lastY - goalY_ : -1);
    return found < 0 ? -1 : ((lastY - found) << shift_) | x;
}

int32_t GridSearch::Jump(int32_t from, int dx, int dy) const {
    if (!dx || !dy) return JumpStraight(from, dx, dy);
    const int32_t sx = dx, sy = dy * (1 << shift_);
    const uint8_t* open = open_.data();
    for (int32_t at = from;;) {
        // The blocked border makes this test fail sooner or later, so the loop ends.
        if (!open[at + sx] || !open[at + sy] || !open[at + sx + sy]) return -1;
        at += sx + sy;
        // A cell from which a straight jump finds something is a place where the path may turn, so
        // the diagonal run stops there.
        if (at == goal_ || JumpStraight(at, dx, 0) >= 0 || JumpStraight(at, 0, dy) >= 0) return at;
    }
}

double GridSearch::FoundCost() const {
    long straight = 0, diagonal = 0;
    for (int32_t at = goal_, parent; (parent = nodes_[static_cast<size_t>(at)].parent) >= 0; at = parent) {
        const int dx = std::abs(PaddedX(at) - PaddedX(parent)), dy = std::abs(PaddedY(at) - PaddedY(parent));
        // Whole steps are counted first and multiplied by √2 once, so rounding does not build up
        // along the path.
        diagonal += std::min(dx, dy);
        straight += std::abs(dx - dy);
    }
    return static_cast<double>(straight) + static_cast<double>(diagonal) * kSqrt2;
}

double GridSearch::FindCost(GridPoint start, GridPoint goal) {
    return Search(start, goal) ? FoundCost() : -1.0;
}

std::vector<GridPoint> GridSearch::FindPath(GridPoint start, GridPoint goal, double* cost) {
    std::vector<GridPoint> path;
    const bool found = Search(start, goal);
    if (cost) *cost = found ? FoundCost() : -1.0;
    if (!found) return path;
    // Jump points are joined by straight or diagonal runs: fill in the cells between them.
    for (int32_t at = goal_; at >= 0; at = nodes_[static_cast<size_t>(at)].parent) {
        const int32_t parent = nodes_[static_cast<size_t>(at)].parent;
        GridPoint p = PointOf(at);
        path.push_back(p);
        if (parent < 0) break;
        const GridPoint to = PointOf(parent);
        const int dx = (to.x > p.x) - (to.x < p.x), dy = (to.y > p.y) - (to.y < p.y);
        // With p at (4, 4) and the parent at (1, 1) this adds (3, 3) and (2, 2); the parent itself
        // is added by the next round.
        for (p = {p.x + dx, p.y + dy}; !(p == to); p = {p.x + dx, p.y + dy}) path.push_back(p);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool GridSearch::LineOfSight(GridPoint a, GridPoint b) const {
    // Every cell the segment touches; through an exact corner both cells beside it must be free.
    int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = b.x > a.x ? 1 : -1, sy = b.y > a.y ? 1 : -1;
    int x = a.x, y = a.y;
    // The sign tells which cell border the segment crosses next, and doubling keeps half cells in
    // whole numbers. From (0, 0) to (2, 1) error runs 1, -1, 3, 1 and the cells are (0, 0), (1,
    // 0), (1, 1), (2, 1).
    int error = dx - dy;
    dx *= 2;
    dy *= 2;
    for (int n = 1 + std::abs(b.x - a.x) + std::abs(b.y - a.y); n > 0; --n) {
        if (!IsWalkable({x, y})) return false;
        if (error > 0) {
            x += sx;
            error -= dy;
        } else if (error < 0) {
            y += sy;
            error += dx;
        } else {
            if (!IsWalkable({x + sx, y}) || !IsWalkable({x, y + sy})) return false;
            x += sx;
            y += sy;
            error += dx - dy;
            // A corner step moves along both axes, so it uses up two of the n counts.
            --n;
        }
    }
    return true;
}

}  // namespace tikkel
