#pragma once

#include "engine/physics/Collider2D.h"

namespace tikkel {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box of the given size whose two ends along its direction are rounded off.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value) {
        size_ = value;
        MarkShapeDirty();
    }
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D value) {
        direction_ = value;
        MarkShapeDirty();
    }
    void DescribeShapes(ShapeSink& sink) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace tikkel
