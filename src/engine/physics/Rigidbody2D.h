#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

class b2Body;

namespace tikkel {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// Which motions the simulation leaves alone; they can be combined.
enum RigidbodyConstraints2D : unsigned {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
};

// Moves its object (and the colliders on it and its children) by simulation. The transform is
// written back after every physics step; moving the transform from code teleports the body.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float value);
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float value);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    unsigned constraints() const { return constraints_; }
    void SetConstraints(unsigned value);
    bool fixedRotation() const { return (constraints_ & kFreezeRotation) != 0; }
    void SetFixedRotation(bool value);
    float mass() const;

    Vector2 position() const;
    // Teleports the body (and its transform) at once.
    void SetPosition(Vector2 world);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body through the world to this point during the next physics step.
    void MovePosition(Vector2 world);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;  // kept while the body is out of the world
    float angularVelocity_ = 0.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    float gravityScale_ = 1.0f;
    unsigned constraints_ = kFreezeNone;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;  // attached colliders, kept by PhysicsSystem
    std::optional<Vector2> moveTarget_;
    Vector2 writtenPosition_;  // the transform as the last step left it, to notice moves from code
    float writtenRotation_ = 0.0f;
    uint32_t systemIndex_ = 0;
};

}  // namespace tikkel
