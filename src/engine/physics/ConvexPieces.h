#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

// Splits a simple polygon into convex pieces of at most maxPoints points: the polygon itself when it is
// convex and small enough, otherwise triangles by ear clipping. Degenerate outlines give nothing.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline, size_t maxPoints = 8);

}  // namespace tikkel
