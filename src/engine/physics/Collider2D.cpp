/*
 * Connects a collider's life cycle and settings to the physics system. Enabling adds it to the
 * world, disabling removes it, and a changed setting only raises a flag that the next sync acts
 * on. Queries about bounds and points read the Box2D fixtures directly, so they reflect the last
 * sync and not a setting changed since.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include <array>

#include "engine/physics/PhysicsSystem.h"

namespace tikkel {

// Corners run counter-clockwise from the lower left.
void ShapeSink::AddBox(Vector2 centre, Vector2 halfSize) {
    const std::array<Vector2, 4> corners{
        centre + Vector2{-halfSize.x, -halfSize.y}, centre + Vector2{halfSize.x, -halfSize.y},
        centre + Vector2{halfSize.x, halfSize.y}, centre + Vector2{-halfSize.x, halfSize.y}};
    AddPolygon(corners);
}

// Covers a collider that dies while still in the world, whose fixtures would otherwise keep
// pointing at it.
Collider2D::~Collider2D() {
    if (inWorld_)
        if (PhysicsSystem* system = PhysicsSystem::Instance()) system->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->ForgetCollider(*this);
}

void Collider2D::SetOffset(Vector2 value) {
    offset_ = value;
    MarkShapeDirty();
}

void Collider2D::SetTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    MarkShapeDirty();
}

void Collider2D::SetDensity(float value) {
    density_ = value;
    MarkShapeDirty();
}

void Collider2D::SetFriction(float value) {
    friction_ = value;
    MarkShapeDirty();
}

void Collider2D::SetBounciness(float value) {
    bounciness_ = value;
    MarkShapeDirty();
}

// The flag marks this collider and the call tells the system that some collider needs work.
// Without a system the flag stays set.
void Collider2D::MarkShapeDirty() {
    shapeDirty_ = true;
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->MarkColliderDirty();
}

Bounds2D Collider2D::bounds() const {
    Bounds2D result;
    // The first box seeds the result; merging into the default bounds would stretch them to take
    // in that default as well.
    bool first = true;
    for (b2Fixture* fixture : fixtures_)
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const b2AABB& box = fixture->GetAABB(child);
            const Vector2 lo{box.lowerBound.x, box.lowerBound.y}, hi{box.upperBound.x, box.upperBound.y};
            if (first) {
                result = {lo, hi};
                first = false;
            } else {
                result.min = {std::min(result.min.x, lo.x), std::min(result.min.y, lo.y)};
                result.max = {std::max(result.max.x, hi.x), std::max(result.max.y, hi.y)};
            }
        }
    return result;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    for (b2Fixture* fixture : fixtures_)
        if (fixture->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

}  // namespace tikkel
