/*
 * Builds a capsule from a box and two circles, or from one circle when it has no straight part.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

namespace tikkel {

void CapsuleCollider2D::DescribeShapes(ShapeSink& sink) const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float radius = (vertical ? size_.x : size_.y) * 0.5f;
    // Size 0.5 by 1.0, vertical, gives radius 0.25 and half spine 0.25; a size wider than long is
    // clamped to 0.
    const float halfSpine = std::max(0.0f, (vertical ? size_.y : size_.x) * 0.5f - radius);
    if (halfSpine <= 1e-4f) {
        sink.AddCircle(offset(), radius);
        return;
    }
    // Box2D has no capsule: a box between two end circles.
    const Vector2 axis = vertical ? Vector2{0.0f, halfSpine} : Vector2{halfSpine, 0.0f};
    sink.AddBox(offset(), vertical ? Vector2{radius, halfSpine} : Vector2{halfSpine, radius});
    sink.AddCircle(offset() + axis, radius);
    sink.AddCircle(offset() - axis, radius);
}

}  // namespace tikkel
