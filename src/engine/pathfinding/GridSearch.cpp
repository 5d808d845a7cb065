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
    assert(width >= 0 && height >= 0 && walkable.size() == static_cast<size_t>(width) * static_cast<size_t>(height));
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
        for (int32_t d : straight)
            if (open[at + d]) relax(at + d, 1.0);
        for (const auto& d : diagonal)
            if (open[at + d[0]] && open[at + d[1]] && open[at + d[2]]) relax(at + d[0], kDiagonal);
    }
    return false;
}

double GridSearch::FindCost(GridPoint start, GridPoint goal) {
    return Search(start, goal) ? nodes_[static_cast<size_t>(goal_)].g : -1.0;
}

std::vector<GridPoint> GridSearch::FindPath(GridPoint start, GridPoint goal, double* cost) {
    std::vector<GridPoint> path;
    const bool found = Search(start, goal);
    if (cost) *cost = found ? nodes_[static_cast<size_t>(goal_)].g : -1.0;
    if (!found) return path;
    for (int32_t at = goal_; at >= 0; at = nodes_[static_cast<size_t>(at)].parent) path.push_back(PointOf(at));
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
