#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace tikkel {

// A simple polygon (convex or not, either winding); concave outlines are split into triangles.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value) {
        points_ = std::move(value);
        MarkShapeDirty();
    }
    void DescribeShapes(ShapeSink& sink) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace tikkel
