/*
 * Converts vectors and body types between the engine and Box2D, and finds the collider behind a
 * fixture through the fixture's user data.
 */
#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

namespace tikkel {

class Collider2D;

inline constexpr float kRadiansPerDegree = 0.017453292519943295f;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 ToVector2(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The user data must hold a Collider2D pointer stored as an integer; the cast checks nothing.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace tikkel
