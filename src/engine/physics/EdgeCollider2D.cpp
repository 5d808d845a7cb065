/*
 * Gives one segment per neighbouring pair of points, so fewer than two points give none.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace tikkel {

void EdgeCollider2D::DescribeShapes(ShapeSink& sink) const {
    for (size_t i = 1; i < points_.size(); ++i)
        sink.AddSegment(points_[i - 1] + offset(), points_[i] + offset());
}

}  // namespace tikkel
