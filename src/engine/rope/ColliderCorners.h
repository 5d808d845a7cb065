#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

class Collider2D;

// A corner a rope can bend around: where it is in the world, and the way out of the shape there.
struct ColliderCorner {
    Vector2 point;
    Vector2 outward;  // unit length, halfway between the normals of the two sides that meet there
};

// The corners of a collider's shapes as the physics world holds them now: every vertex of its
// polygons and both ends of its segments. Circles have none. Empty while the collider is not in the world.
std::vector<ColliderCorner> ColliderCorners(const Collider2D& collider);

}  // namespace tikkel
