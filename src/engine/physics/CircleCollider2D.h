/*
 * A circle collider that keeps its radius; each change of radius marks the shape for rebuilding.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace tikkel {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float value) {
        radius_ = value;
        MarkShapeDirty();
    }
    void DescribeShapes(ShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace tikkel
