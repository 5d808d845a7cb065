#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/pathfinding/BitLines.h"
#include "engine/pathfinding/GridPoint.h"
#include "engine/pathfinding/OpenList.h"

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
    bool IsWalkable(GridPoint p) const { return Inside(p) && open_[static_cast<size_t>(Index(p))] != 0; }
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
    // Path costs in fixed point, so equal costs compare equal: a straight step is 2^32 and a diagonal
    // one √2 · 2^32 rounded, which orders every path of up to a billion steps as the true costs do.
    using Cost = int64_t;
    static constexpr Cost kStraight = Cost{1} << 32;
    static constexpr Cost kDiagonal = 6074001000;  // √2 · 2^32

    struct Node {
        Cost g = 0;
        int32_t parent = -1;
        uint32_t stamp = 0;  // 2 × search while open, one more once closed; older means untouched
    };

    bool Inside(GridPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
    // Cells sit on a padded grid with a blocked border all round and rows a power of two apart.
    int32_t Index(GridPoint p) const { return ((p.y + 1) << shift_) | (p.x + 1); }
    int PaddedX(int32_t index) const { return index & ((1 << shift_) - 1); }
    int PaddedY(int32_t index) const { return index >> shift_; }
    GridPoint PointOf(int32_t index) const { return {PaddedX(index) - 1, PaddedY(index) - 1}; }
    // Octile distance; exact along the straight and diagonal runs of a jump.
    static Cost Octile(int dx, int dy);
    Cost Distance(int32_t a, int32_t b) const;
    bool Search(GridPoint start, GridPoint goal);
    void Relax(int32_t next, Cost g, int32_t parent);
    void ExpandNeighbours(int32_t at, Cost g);
    void ExpandJumps(int32_t at, Cost g);
    // The first cell worth queueing along a line from `from`, or -1 when the line is cut off.
    int32_t Jump(int32_t from, int dx, int dy) const;
    int32_t JumpStraight(int32_t from, int dx, int dy) const;
    // Cost of the path the last search found, summed from its straight and diagonal steps.
    double FoundCost() const;

    int width_ = 0;
    int height_ = 0;
    int shift_ = 0;              // log2 of the padded row length
    int rows_ = 0;               // height plus the two border rows
    std::vector<uint8_t> open_;  // 1 where walkable; neighbours need no bounds checks
    // The same cells as bits for the jumps: rows walked east and west, columns walked north and south.
    std::array<BitLines, 4> lines_;
    std::vector<Node> nodes_;
    OpenList<Cost> openList_{27};  // buckets of 1/32 of a step
    Method method_ = Method::JumpPoint;
    uint32_t stamp_ = 0;
    int32_t goal_ = -1;
    int goalX_ = 0;  // padded coordinates of the goal
    int goalY_ = 0;
    int expanded_ = 0;
};

}  // namespace tikkel
