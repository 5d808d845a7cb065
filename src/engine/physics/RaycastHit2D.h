#pragma once

#include "engine/math/Vector2.h"

namespace tikkel {

class Collider2D;
class Rigidbody2D;
class Transform;

// Result of a cast; tests false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;  // of the cast length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace tikkel
