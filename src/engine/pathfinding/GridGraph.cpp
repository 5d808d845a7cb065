/*
 * Maps world positions to grid nodes and back, fills walkability from circle probes against the
 * physics world, and turns node paths from search_ into world waypoints. Scan replaces the whole
 * search grid while Rescan patches single nodes of it; both raise revision_, which agents compare
 * to learn that their path is stale. FindPath snaps both ends to walkable nodes, searches,
 * optionally smooths, then converts to positions.
 */
#include "engine/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"

namespace tikkel {

// Negative sizes become 0. search_ is built from width_ and depth_, so those must stay declared
// before it. Every node starts walkable.
GridGraph::GridGraph(int width, int depth, float nodeSize, Vector2 centre)
    : width_(std::max(width, 0)),
      depth_(std::max(depth, 0)),
      nodeSize_(nodeSize),
      centre_(centre),
      search_(width_, depth_,
              std::vector<uint8_t>(static_cast<size_t>(width_) * static_cast<size_t>(depth_), 1)) {}

Vector2 GridGraph::NodePosition(GridPoint node) const {
    // With 4 columns of size 1 around x = 0, column 0 has its centre at 0 + 0.5 - 2 = -1.5 and
    // column 3 at 1.5.
    return {centre_.x + (static_cast<float>(node.x) + 0.5f - static_cast<float>(width_) * 0.5f) * nodeSize_,
            centre_.y + (static_cast<float>(node.y) + 0.5f - static_cast<float>(depth_) * 0.5f) * nodeSize_};
}

GridPoint GridGraph::NodeAt(Vector2 world) const {
    const float fx = (world.x - centre_.x) / nodeSize_ + static_cast<float>(width_) * 0.5f;
    const float fy = (world.y - centre_.y) / nodeSize_ + static_cast<float>(depth_) * 0.5f;
    // The inner max keeps the upper bound from falling below 0 on an empty grid, which std::clamp
    // does not allow.
    return {std::clamp(static_cast<int>(std::floor(fx)), 0, std::max(width_ - 1, 0)),
            std::clamp(static_cast<int>(std::floor(fy)), 0, std::max(depth_ - 1, 0))};
}

bool GridGraph::Contains(Vector2 world) const {
    const Vector2 half{static_cast<float>(width_) * nodeSize_ * 0.5f,
                       static_cast<float>(depth_) * nodeSize_ * 0.5f};
    return std::fabs(world.x - centre_.x) <= half.x && std::fabs(world.y - centre_.y) <= half.y;
}

namespace {
// Shapes carry a thin skin; without the margin a wall would also block the free node beside it.
float ProbeRadius(float diameter, float nodeSize) {
    constexpr float kSkin = 0.02f;
    // A diameter of 1 on nodes of size 1 probes with radius 0.48; the max stops tiny probes from
    // going negative.
    return std::max(diameter * nodeSize * 0.5f - kSkin, 0.0f);
}
}  // namespace

void GridGraph::Scan(unsigned obstacleMask, float diameter, int erosion) {
    const float radius = ProbeRadius(diameter, nodeSize_);
    std::vector<uint8_t> walkable(static_cast<size_t>(width_) * static_cast<size_t>(depth_));
    for (int y = 0; y < depth_; ++y)
        for (int x = 0; x < width_; ++x)
            walkable[static_cast<size_t>(y * width_ + x)] =
                Physics2D::OverlapCircle(NodePosition({x, y}), radius, obstacleMask, QueryTriggers::Ignore)
                    ? 0
                    : 1;
    for (int pass = 0; pass < erosion; ++pass) {
        // Each pass reads walkable and writes a copy, so a node blocked in this pass cannot spread
        // further until the next one.
        std::vector<uint8_t> eroded = walkable;
        for (int y = 0; y < depth_; ++y)
            for (int x = 0; x < width_; ++x)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        // Neighbours outside the grid are skipped, so the grid's edge does not
                        // erode the nodes along it.
                        if (nx >= 0 && ny >= 0 && nx < width_ && ny < depth_ &&
                            !walkable[static_cast<size_t>(ny * width_ + nx)])
                            eroded[static_cast<size_t>(y * width_ + x)] = 0;
                    }
        walkable = std::move(eroded);
    }
    // This is a new GridSearch, so a method chosen through search() is back at its default
    // afterwards.
    search_ = GridSearch(width_, depth_, walkable);
    ++revision_;
}

void GridGraph::Rescan(Vector2 low, Vector2 high, unsigned obstacleMask, float diameter) {
    // NodeAt returns (0, 0) even on an empty grid, so the loop would otherwise probe a node that
    // does not exist.
    if (width_ == 0 || depth_ == 0) return;
    const float radius = ProbeRadius(diameter, nodeSize_);
    const GridPoint from = NodeAt(low), to = NodeAt(high);
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) {
            const Vector2 at = NodePosition({x, y});
            // The corners were clamped to the grid, so a box lying outside it still yields edge
            // nodes; this test drops them.
            if (at.x < low.x || at.y < low.y || at.x > high.x || at.y > high.y) continue;
            search_.SetWalkable({x, y},
                                !Physics2D::OverlapCircle(at, radius, obstacleMask, QueryTriggers::Ignore));
        }
    ++revision_;
}

std::optional<GridPoint> GridGraph::NearestWalkable(GridPoint node, int maxRings) const {
    if (IsWalkable(node)) return node;
    std::optional<GridPoint> best;
    float bestDistance = 0.0f;
    for (int ring = 1; ring <= maxRings && !best; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const GridPoint p{node.x + dx, node.y + dy};
                const float d = static_cast<float>(dx * dx + dy * dy);
                // Within a ring the least squared distance wins, so a straight neighbour (1) beats
                // a diagonal one (2); ties keep the first found.
                if (IsWalkable(p) && (!best || d < bestDistance)) {
                    best = p;
                    bestDistance = d;
                }
            }
    return best;
}

std::vector<Vector2> GridGraph::FindPath(Vector2 start, Vector2 goal, bool smooth) {
    std::vector<Vector2> points;
    const GridPoint goalNode = NodeAt(goal);
    const auto from = NearestWalkable(NodeAt(start));
    const auto to = NearestWalkable(goalNode);
    if (!from || !to) return points;
    std::vector<GridPoint> nodes = search_.FindPath(*from, *to);
    if (nodes.empty()) return points;
    if (smooth && nodes.size() > 2) {
        std::vector<GridPoint> kept{nodes.front()};
        // Greedy: from each kept node, go on to the last one before sight breaks. If node 0 of
        // five sees 3 but not 4, nodes 0, 3 and 4 remain. The next node is taken without a test,
        // so i always advances.
        for (size_t i = 0; i + 1 < nodes.size();) {
            size_t far = i + 1;
            while (far + 1 < nodes.size() && search_.LineOfSight(nodes[i], nodes[far + 1])) ++far;
            kept.push_back(nodes[far]);
            i = far;
        }
        nodes = std::move(kept);
    }
    points.reserve(nodes.size());
    for (GridPoint node : nodes) points.push_back(NodePosition(node));
    // A goal outside the grid clamps to an edge node and could match it, hence the Contains test.
    if (*to == goalNode && Contains(goal)) points.back() = goal;
    return points;
}

}  // namespace tikkel
