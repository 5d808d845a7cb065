#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace tikkel {

// An open line through its points; solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value) {
        points_ = std::move(value);
        MarkShapeDirty();
    }
    void DescribeShapes(ShapeSink& sink) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace tikkel
