#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/TransformChain.h"

class b2Body;
class b2Fixture;

namespace tikkel {

class Rigidbody2D;

// Receives a collider's geometry in the collider's local space (before its transform).
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void AddPolygon(std::span<const Vector2> convexPoints) = 0;  // at most 8 points
    virtual void AddCircle(Vector2 centre, float radius) = 0;
    virtual void AddSegment(Vector2 a, Vector2 b) = 0;
    void AddBox(Vector2 centre, Vector2 halfSize);
};

struct Bounds2D {
    Vector2 min;
    Vector2 max;
    Vector2 Centre() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
};

// A shape in the physics world. It belongs to the Rigidbody2D on its object or nearest parent; without
// one it is static and follows its transform. It is in the world only while active and enabled.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);
    float density() const { return density_; }
    void SetDensity(float value);
    float friction() const { return friction_; }
    void SetFriction(float value);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);

    // The body this collider moves with (none for a static collider), as of the last physics sync.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // World bounds of the shapes in the physics world (empty when not in the world).
    Bounds2D bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    // Box2D fixtures of this collider while it is in the world.
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

    virtual void DescribeShapes(ShapeSink& sink) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Geometry changed: the shapes are rebuilt at the next physics sync.
    void MarkShapeDirty();

private:
    friend class PhysicsSystem;

    Vector2 offset_;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool isTrigger_ = false;

    // Physics world state, owned by PhysicsSystem.
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;        // static body of a collider without a rigidbody
    Rigidbody2D* attached_ = nullptr;  // cleared by the rigidbody when it leaves the world
    const Transform* builtParent_ = nullptr;
    Vector2 builtPosition_;  // collider pose relative to its body when the shapes were built
    float builtRotation_ = 0.0f;
    Vector2 builtScale_;
    TransformChain restingPlace_;  // where a static collider's body was last put
    int builtLayer_ = 0;
    bool shapeDirty_ = true;
    bool inWorld_ = false;
    bool ownerDirty_ = true;
    uint32_t systemIndex_ = 0;
};

}  // namespace tikkel
