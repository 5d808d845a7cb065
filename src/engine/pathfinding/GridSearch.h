#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/pathfinding/GridPoint.h"

namespace tikkel {

// Shortest paths on a grid of walkable cells: 8 neighbours, straight steps cost 1 and diagonal ones √2,
// and a diagonal step needs both cells beside it free (no cutting corners). A* with the octile
// distance; node data lives in flat arrays stamped per search, so a search clears nothing.
// Jump-point search (the default) finds paths of the same length while touching far fewer nodes: it
// runs along straight and diagonal lines and queues only the cells where a path may need to turn.
class GridSearch {
public:
    enum class Method { AStar, JumpPoint };

    GridSearch() = default;
    // walkable holds width × height cells, row by row.
    GridSearch(int width, int height, std::span<const uint8_t> walkable);

    int width() const { return width_; }
    int height() const { return height_; }
    bool IsWalkable(GridPoint p) const { return Inside(p) && open_[Index(p)] != 0; }
    void SetWalkable(GridPoint p, bool walkable);

    // Cost of the shortest path, or a negative value when the goal cannot be reached.
    double FindCost(GridPoint start, GridPoint goal);
    // The cells of a shortest path from start to goal, both included; empty when unreachable.
    std::vector<GridPoint> FindPath(GridPoint start, GridPoint goal, double* cost = nullptr);
    // Whether a straight segment between two cell centres crosses only walkable cells.
    bool LineOfSight(GridPoint a, GridPoint b) const;

    Method method() const { return method_; }
    void SetMethod(Method value) { method_ = value; }
    // Cells expanded by the last search.
    int expanded() const { return expanded_; }

private:
    struct Node {
        double g = 0.0;
        int32_t parent = -1;
        uint32_t stamp = 0;  // search that last touched the node
        bool closed = false;
    };
    struct OpenEntry {
        double f;
        double g;
        int32_t node;
    };

    bool Inside(GridPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
    int32_t Index(GridPoint p) const { return (p.y + 1) * stride_ + p.x + 1; }
    GridPoint PointOf(int32_t index) const { return {index % stride_ - 1, index / stride_ - 1}; }
    double Heuristic(int32_t node) const;
    bool Search(GridPoint start, GridPoint goal);
    void Push(int32_t node, double g, int32_t parent);
    // Octile distance between two cells; exact along the straight and diagonal runs of a jump.
    double Distance(int32_t a, int32_t b) const;
    // The first cell worth queueing along a line from `from`, or -1 when the line is cut off.
    int32_t Jump(int32_t from, int dx, int dy) const;
    int32_t JumpStraight(int32_t from, int32_t step, int32_t side) const;

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;             // width plus a blocked border column on each side
    std::vector<uint8_t> open_;  // with a blocked border all round, so neighbours need no bounds checks
    std::vector<Node> nodes_;
    std::vector<OpenEntry> heap_;
    Method method_ = Method::JumpPoint;
    uint32_t stamp_ = 0;
    int32_t goal_ = -1;
    int goalX_ = 0;
    int goalY_ = 0;
    int expanded_ = 0;
};

}  // namespace tikkel
