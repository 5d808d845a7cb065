/*
 * A rectangle collider that keeps its full size; each change of size marks the shape for
 * rebuilding.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace tikkel {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value) {
        size_ = value;
        MarkShapeDirty();
    }
    void DescribeShapes(ShapeSink& sink) const override;

private:
    Vector2 size_ = Vector2::One();
};

}  // namespace tikkel
