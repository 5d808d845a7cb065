#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points from the other collider towards the receiver's
    float separation = 0.0f;
};

// What a solid contact handler is told. Pointers are valid during the call only; keep a Ref to hold on.
struct Collision2D {
    Collider2D* collider = nullptr;        // the other object's collider
    Collider2D* otherCollider = nullptr;   // the receiving object's own collider
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, if it has one
    std::vector<ContactPoint2D> contacts;  // empty on exit
    Vector2 normal;                        // of the first contact point
    Vector2 relativeVelocity;              // the other body's velocity minus the receiver's

    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace tikkel
