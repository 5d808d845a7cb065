/*
 * Describes the circle by its offset and radius.
 */
#include "engine/physics/CircleCollider2D.h"

namespace tikkel {

void CircleCollider2D::DescribeShapes(ShapeSink& sink) const {
    sink.AddCircle(offset(), radius_);
}

}  // namespace tikkel
