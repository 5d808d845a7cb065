/*
 * Describes the box by its offset and half its size.
 */
#include "engine/physics/BoxCollider2D.h"

namespace tikkel {

void BoxCollider2D::DescribeShapes(ShapeSink& sink) const {
    sink.AddBox(offset(), size_ * 0.5f);
}

}  // namespace tikkel
