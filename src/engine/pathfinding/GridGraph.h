#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/pathfinding/GridPoint.h"
#include "engine/pathfinding/GridSearch.h"

namespace tikkel {

// A grid of square nodes laid over the level: width × depth nodes of nodeSize units around a centre.
// Node (0, 0) is the bottom-left one. Walkability comes from the physics world (Scan) or is set by hand.
class GridGraph {
public:
    GridGraph() = default;
    GridGraph(int width, int depth, float nodeSize = 1.0f, Vector2 centre = {});

    int width() const { return width_; }
    int depth() const { return depth_; }
    float nodeSize() const { return nodeSize_; }
    Vector2 centre() const { return centre_; }

    Vector2 NodePosition(GridPoint node) const;
    bool Contains(Vector2 world) const;
    // The node under a world point, clamped to the grid.
    GridPoint NodeAt(Vector2 world) const;
    bool IsWalkable(GridPoint node) const { return search_.IsWalkable(node); }
    void SetWalkable(GridPoint node, bool walkable) {
        search_.SetWalkable(node, walkable);
        ++revision_;
    }
    // Counts every change of walkability, so that whoever walks a path knows to plan it again.
    unsigned revision() const { return revision_; }

    // A node is blocked when a solid collider on obstacleMask overlaps the circle of diameter × nodeSize
    // at its centre; erosion then blocks that many rings of nodes around every blocked one.
    void Scan(unsigned obstacleMask, float diameter = 1.0f, int erosion = 0);
    // Scans again only the nodes whose centres lie in the world box low..high (a door that opened or
    // shut), with the same test as Scan; the rest of the grid keeps what it knew.
    void Rescan(Vector2 low, Vector2 high, unsigned obstacleMask, float diameter = 1.0f);
    // The walkable node nearest to this one within maxRings rings, if any.
    std::optional<GridPoint> NearestWalkable(GridPoint node, int maxRings = 4) const;

    // Waypoints from the node under start to goal: node centres, the last one the goal itself when it
    // lies on a walkable node (otherwise the nearest walkable node). Empty when no path leads there.
    // Smoothing drops every waypoint that a straight walk can skip.
    std::vector<Vector2> FindPath(Vector2 start, Vector2 goal, bool smooth = false);

    GridSearch& search() { return search_; }

private:
    int width_ = 0;
    int depth_ = 0;
    float nodeSize_ = 1.0f;
    Vector2 centre_;
    GridSearch search_;
    unsigned revision_ = 0;
};

}  // namespace tikkel
