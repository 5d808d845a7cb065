/*
 * Turns the outline into convex polygons for the sink, adding the collider's offset before the
 * split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ConvexPieces.h"

namespace tikkel {

void PolygonCollider2D::DescribeShapes(ShapeSink& sink) const {
    std::vector<Vector2> moved = points_;
    for (Vector2& p : moved) p += offset();
    for (const auto& piece : ConvexPieces(moved)) sink.AddPolygon(piece);
}

}  // namespace tikkel
