#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

// Overlap tests between a clearance circle and the outlines of walls and cabinets.
class LevelGeometry {
public:
    // Inside a closed outline of either winding (even-odd rule).
    static bool Contains(const std::vector<Vector2>& outline, Vector2 point);
    // The circle overlaps the outline's area: its centre lies inside, or an edge passes closer than the
    // radius.
    static bool CircleOverlaps(const std::vector<Vector2>& outline, Vector2 center, float radius);
    // Four corners joined by horizontal and vertical edges only.
    static bool IsAxisAlignedBox(const std::vector<Vector2>& outline);
    // The lowest and the highest corner of the outline's bounding box.
    static std::pair<Vector2, Vector2> Bounds(const std::vector<Vector2>& outline);
};

}  // namespace tikkel
