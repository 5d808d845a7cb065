#include "engine/pathfinding/GridSearch.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace tikkel {
namespace {

constexpr double kDiagonal = 1.4142135623730951;

// Lower priority: larger f, and among equal f the smaller g (deeper nodes first finish sooner).
struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return a.f > b.f || (a.f == b.f && a.g < b.g);
    }
};

}  // namespace

GridSearch::GridSearch(int width, int height, std::span<const uint8_t> walkable)
    : width_(width), height_(height), stride_(width + 2) {
    assert(width >= 0 && height >= 0 &&
           walkable.size() == static_cast<size_t>(width) * static_cast<size_t>(height));
    open_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height + 2), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            open_[static_cast<size_t>(Index({x, y}))] = walkable[static_cast<size_t>(y * width + x)] ? 1 : 0;
    nodes_.assign(open_.size(), Node{});
}

void GridSearch::SetWalkable(GridPoint p, bool walkable) {
    if (Inside(p)) open_[static_cast<size_t>(Index(p))] = walkable ? 1 : 0;
}

double GridSearch::Heuristic(int32_t node) const {
    const int dx = std::abs(node % stride_ - 1 - goalX_);
    const int dy = std::abs(node / stride_ - 1 - goalY_);
    return (dx + dy) + (kDiagonal - 2.0) * std::min(dx, dy);
}

void GridSearch::Push(int32_t node, double g, int32_t parent) {
    Node& n = nodes_[static_cast<size_t>(node)];
    n.g = g;
    n.parent = parent;
    heap_.push_back({g + Heuristic(node), g, node});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

bool GridSearch::Search(GridPoint start, GridPoint goal) {
    expanded_ = 0;
    if (!IsWalkable(start) || !IsWalkable(goal)) return false;
    if (++stamp_ == 0) {
        for (Node& n : nodes_) n.stamp = 0;
        stamp_ = 1;
    }
    goal_ = Index(goal);
    goalX_ = goal.x;
    goalY_ = goal.y;
    heap_.clear();
    const int32_t s = stride_;
    // Straight steps first, then each diagonal with the two straight steps it must not cut between.
    const int32_t straight[4] = {1, -1, s, -s};
    const int32_t diagonal[4][3] = {{s + 1, 1, s}, {s - 1, -1, s}, {-s + 1, 1, -s}, {-s - 1, -1, -s}};

    const int32_t first = Index(start);
    Node& startNode = nodes_[static_cast<size_t>(first)];
    startNode.stamp = stamp_;
    startNode.closed = false;
    Push(first, 0.0, -1);
    const uint8_t* open = open_.data();
    while (!heap_.empty()) {
        const OpenEntry top = heap_.front();
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        heap_.pop_back();
        Node& current = nodes_[static_cast<size_t>(top.node)];
        if (current.closed || top.g > current.g) continue;
        current.closed = true;
        ++expanded_;
        if (top.node == goal_) return true;
        const int32_t at = top.node;
        auto relax = [&](int32_t next, double cost) {
            Node& n = nodes_[static_cast<size_t>(next)];
            const double g = top.g + cost;
            if (n.stamp != stamp_) {
                n.stamp = stamp_;
                n.closed = false;
                Push(next, g, at);
            } else if (!n.closed && g < n.g) {
                Push(next, g, at);
            }
        };
        if (method_ == Method::AStar) {
            for (int32_t d : straight)
                if (open[at + d]) relax(at + d, 1.0);
            for (const auto& d : diagonal)
                if (open[at + d[0]] && open[at + d[1]] && open[at + d[2]]) relax(at + d[0], kDiagonal);
            continue;
        }
        auto jump = [&](int dx, int dy) {
            if (const int32_t next = Jump(at, dx, dy); next >= 0) relax(next, Distance(at, next));
        };
        if (current.parent < 0) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) jump(dx, dy);
            continue;
        }
        // Only the directions a shortest path through this cell can take on from the way it came.
        const GridPoint here = PointOf(at), from = PointOf(current.parent);
        const int dx = (here.x > from.x) - (here.x < from.x), dy = (here.y > from.y) - (here.y < from.y);
        if (dx && dy) {
            jump(dx, 0);
            jump(0, dy);
            jump(dx, dy);
        } else if (dx) {
            jump(dx, 0);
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
    return false;
}

double GridSearch::Distance(int32_t a, int32_t b) const {
    const int dx = std::abs(a % stride_ - b % stride_), dy = std::abs(a / stride_ - b / stride_);
    return (dx + dy) + (kDiagonal - 2.0) * std::min(dx, dy);
}

int32_t GridSearch::JumpStraight(int32_t from, int32_t step, int32_t side) const {
    const uint8_t* open = open_.data();
    for (int32_t at = from + step;; at += step) {
        if (!open[at]) return -1;
        if (at == goal_) return at;
        // A cell beside the line that was walled off beside the previous cell: a path may turn here.
        if ((open[at + side] && !open[at - step + side]) || (open[at - side] && !open[at - step - side]))
            return at;
    }
}

int32_t GridSearch::Jump(int32_t from, int dx, int dy) const {
    if (!dx || !dy) return JumpStraight(from, dx + dy * stride_, dx ? stride_ : 1);
    const int32_t sx = dx, sy = dy * stride_;
    const uint8_t* open = open_.data();
    for (int32_t at = from;;) {
        if (!open[at + sx] || !open[at + sy] || !open[at + sx + sy]) return -1;
        at += sx + sy;
        if (at == goal_ || JumpStraight(at, sx, stride_) >= 0 || JumpStraight(at, sy, 1) >= 0) return at;
    }
}

double GridSearch::FindCost(GridPoint start, GridPoint goal) {
    return Search(start, goal) ? nodes_[static_cast<size_t>(goal_)].g : -1.0;
}

std::vector<GridPoint> GridSearch::FindPath(GridPoint start, GridPoint goal, double* cost) {
    std::vector<GridPoint> path;
    const bool found = Search(start, goal);
    if (cost) *cost = found ? nodes_[static_cast<size_t>(goal_)].g : -1.0;
    if (!found) return path;
    // Jump points are joined by straight or diagonal runs: fill in the cells between them.
    for (int32_t at = goal_; at >= 0; at = nodes_[static_cast<size_t>(at)].parent) {
        const int32_t parent = nodes_[static_cast<size_t>(at)].parent;
        GridPoint p = PointOf(at);
        path.push_back(p);
        if (parent < 0) break;
        const GridPoint to = PointOf(parent);
        const int dx = (to.x > p.x) - (to.x < p.x), dy = (to.y > p.y) - (to.y < p.y);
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
            --n;
        }
    }
    return true;
}

}  // namespace tikkel
