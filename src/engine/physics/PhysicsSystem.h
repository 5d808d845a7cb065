#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"

class b2World;

namespace tikkel {

class Collider2D;
class ContactTracker;
class LayerContactFilter;
class Rigidbody2D;

// Runs the Box2D world: brings bodies and colliders in line with their objects, steps at the fixed
// step, writes the moved transforms back and then delivers the contacts the step collected.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The running system, or none (components then stay out of any world).
    static PhysicsSystem* Instance() { return instance_; }

    void OnFixedStep() override;
    // One step of dt seconds followed by contact delivery.
    void Simulate(float dt);

    Vector2 gravity() const;
    void SetGravity(Vector2 value);

    // Moves bodies and static colliders to where their transforms are and builds changed shapes.
    void SyncTransforms();
    // What a query needs: new and changed colliders, and (once per frame) transforms moved since the step.
    void SyncForQuery();
    // Layer collisions changed: every contact is filtered again.
    void RefilterAll();

    b2World& world() { return *world_; }

    // Called by the components as they enter and leave the world.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void ForgetCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void MarkColliderDirty() { dirtyColliders_ = true; }

private:
    void SyncCollider(Collider2D& collider);
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);
    void BuildShapes(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void PullBodyPose(Rigidbody2D& body);
    void WriteBackBodies();

    static inline PhysicsSystem* instance_ = nullptr;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<LayerContactFilter> filter_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Vector2> stepStart_;  // body positions before the step, for frozen axes
    uint64_t syncedFrame_ = UINT64_MAX;
    bool bodiesChanged_ = false;
    bool dirtyColliders_ = false;
};

}  // namespace tikkel
