/*
 * Keeps a Box2D world in line with the objects' transforms and carries the results of a step back
 * to them. Adding a collider only lists it and marks it dirty; the next sync finds its owner,
 * either a rigidbody or a static body of its own, and builds its fixtures there. Simulate syncs
 * first, then steps, writes poses back and delivers contacts last. The written pose stored on a
 * rigidbody tells the next sync whether something other than the simulation has moved the
 * transform.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/Rigidbody2D.h"

namespace tikkel {
namespace {

// Largest difference per component that still counts as unchanged, be it a position, a scale or an
// angle in degrees.
constexpr float kPoseTolerance = 1e-5f;

bool Near(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) <= kPoseTolerance && std::fabs(a.y - b.y) <= kPoseTolerance;
}
bool Near(float a, float b) {
    return std::fabs(a - b) <= kPoseTolerance;
}
// Angles in degrees, equal up to whole turns.
bool SameAngle(float a, float b) {
    // The remainder drops whole turns: 350 and -10 differ by 360, which leaves 0, so they are
    // equal.
    return std::fabs(std::remainder(a - b, 360.0f)) <= 1e-3f;
}

// Where a shape's frame sits: the body's position and angle in the world.
struct BodyPose {
    Vector2 position;
    float rotation = 0.0f;  // degrees
};

BodyPose PoseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

// Collider-local geometry mapped through the collider's transform into its body's frame.
class FixtureBuilder final : public ShapeSink {
public:
    FixtureBuilder(Collider2D& collider, b2Body& body, BodyPose pose, std::vector<b2Fixture*>& out)
        : collider_(collider), body_(body), pose_(pose), out_(out) {
        // A Box2D circle cannot become an ellipse, so its radius takes the larger axis magnitude:
        // scale (2, -3) gives 3.
        const Vector2 scale = collider.transform().lossyScale();
        radiusScale_ = std::max(std::fabs(scale.x), std::fabs(scale.y));
    }

    void AddPolygon(std::span<const Vector2> points) override {
        // The array below has a fixed size, so larger outlines must be split before they get here.
        assert(points.size() >= 3 && points.size() <= b2_maxPolygonVertices);
        b2Vec2 vertices[b2_maxPolygonVertices];
        for (size_t i = 0; i < points.size(); ++i) vertices[i] = ToBody(points[i]);
        // The cross products add up to twice the signed area, so a 1 × 1 square gives 2 or -2
        // depending on winding.
        float area = 0.0f;
        for (size_t i = 0; i < points.size(); ++i)
            area += b2Cross(vertices[i], vertices[(i + 1) % points.size()]);
        // Box2D turns a hull it cannot build into a 2 × 2 box; a collapsed shape is better left out.
        if (std::fabs(area) < 1e-5f) return;
        b2PolygonShape shape;
        shape.Set(vertices, static_cast<int32>(points.size()));
        Add(shape);
    }
    void AddCircle(Vector2 centre, float radius) override {
        // Tested after scaling, so a collider scaled to zero adds no circle.
        if (radius * radiusScale_ <= 1e-4f) return;
        b2CircleShape shape;
        shape.m_p = ToBody(centre);
        shape.m_radius = radius * radiusScale_;
        Add(shape);
    }
    void AddSegment(Vector2 a, Vector2 b) override {
        const b2Vec2 from = ToBody(a), to = ToBody(b);
        // The distance is squared, so the shortest edge kept is 1e-4 long.
        if (b2DistanceSquared(from, to) < 1e-8f) return;
        b2EdgeShape shape;
        shape.SetTwoSided(from, to);
        Add(shape);
    }

private:
    // Goes through world space, then undoes the body's position and rotation. Scale stays in the
    // result because a Box2D body has none; that is why a scale change needs new shapes. For a
    // body at (5, 0) turned 90 degrees, the world point (5, 2) becomes (2, 0).
    b2Vec2 ToBody(Vector2 local) const {
        return ToB2((collider_.transform().TransformPoint(local) - pose_.position).Rotated(-pose_.rotation));
    }
    void Add(const b2Shape& shape) {
        // CreateFixture clones the shape, so callers may pass one from their stack. The user data
        // leads from a fixture back to its collider.
        b2FixtureDef def;
        def.shape = &shape;
        def.density = collider_.density();
        def.friction = collider_.friction();
        def.restitution = collider_.bounciness();
        def.isSensor = collider_.isTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
        out_.push_back(body_.CreateFixture(&def));
    }

    Collider2D& collider_;
    b2Body& body_;
    BodyPose pose_;
    std::vector<b2Fixture*>& out_;
    float radiusScale_ = 1.0f;
};

// The nearest live rigidbody on the collider's object or above it.
Rigidbody2D* FindBody(const Collider2D& collider) {
    // Starts at the collider's own object; a disabled rigidbody is passed over and the search goes
    // on upwards.
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody2D* body : t->gameObject().GetComponents<Rigidbody2D>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

// Resting bodies are not tested against anything; one that a static collider now reaches must wake up.
void WakeBodiesTouching(b2World& world, const std::vector<b2Fixture*>& fixtures) {
    // Returning true keeps the query going. Only bounding boxes are compared, so a body that is
    // near but not touching may wake as well.
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody()->GetType() != b2_staticBody) fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f : fixtures)
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            world.QueryAABB(&waker, f->GetAABB(child));
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<b2World>(b2Vec2{0.0f, 0.0f})),
      contacts_(std::make_unique<ContactTracker>()),
      filter_(std::make_unique<LayerContactFilter>()) {
    // Gravity is zero until SetGravity is called.
    assert(!instance_ && "one physics system at a time");
    instance_ = this;
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(filter_.get());
}

// The components can outlive the system, so their pointers into the world are cleared here. Bodies
// and fixtures are not destroyed one by one, as they go with the world.
PhysicsSystem::~PhysicsSystem() {
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
        c->inWorld_ = false;
    }
    for (Rigidbody2D* b : bodies_) {
        b->body_ = nullptr;
        b->colliders_.clear();
    }
    // The world is declared before the tracker and so is destroyed after it; it must not keep a
    // pointer to it.
    world_->SetContactListener(nullptr);
    instance_ = nullptr;
}

Vector2 PhysicsSystem::gravity() const {
    return ToVector2(world_->GetGravity());
}
void PhysicsSystem::SetGravity(Vector2 value) {
    world_->SetGravity(ToB2(value));
}

void PhysicsSystem::OnFixedStep() {
    Simulate(Time::fixedDeltaTime());
}

// Repeated calls do nothing. The stored index is the collider's slot in the list, which lets
// RemoveCollider work without a search.
void PhysicsSystem::AddCollider(Collider2D& c) {
    if (c.inWorld_) return;
    c.inWorld_ = true;
    c.ownerDirty_ = true;
    c.systemIndex_ = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(&c);
    dirtyColliders_ = true;
}

void PhysicsSystem::RemoveCollider(Collider2D& c) {
    if (!c.inWorld_) return;
    DetachCollider(c);
    c.inWorld_ = false;
    // The last entry fills the gap, so list order is not kept: removing slot 1 of 5 moves slot 4
    // to slot 1. Removing the last entry just assigns it to itself.
    Collider2D* last = colliders_.back();
    colliders_[c.systemIndex_] = last;
    last->systemIndex_ = c.systemIndex_;
    colliders_.pop_back();
}

// Removal comes first because destroying touching fixtures makes Box2D report ended contacts to
// the tracker, and those reports must not arrive after the collider is forgotten.
void PhysicsSystem::ForgetCollider(Collider2D& c) {
    RemoveCollider(c);
    contacts_->Forget(c);
}

// The body starts from the values stored on the component, including velocities saved by an
// earlier RemoveBody.
void PhysicsSystem::AddBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToBox2D(rb.type_);
    def.position = ToB2(t.position());
    def.angle = t.rotation() * kRadiansPerDegree;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kRadiansPerDegree;
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.fixedRotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    // The body already has this pose, so the next sync sees no move to pull.
    rb.writtenPosition_ = t.position();
    rb.writtenRotation_ = t.rotation();
    rb.systemIndex_ = static_cast<uint32_t>(bodies_.size());
    bodies_.push_back(&rb);
    // A new body may take over colliders on its object or below it, so the next sync looks up
    // owners again.
    bodiesChanged_ = true;
    dirtyColliders_ = true;
}

void PhysicsSystem::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Read while the body still exists, so that a body added again later carries on at the same
    // speed.
    rb.velocity_ = rb.velocity();
    rb.angularVelocity_ = rb.angularVelocity();
    // Its colliders lose their shapes now and find a new owner at the next sync.
    for (Collider2D* c : std::vector<Collider2D*>(rb.colliders_)) {
        // The loop runs over a copy because this call erases the collider from the body's own
        // list.
        DetachCollider(*c);
        c->ownerDirty_ = true;
    }
    // DestroyBody frees any fixtures still on the body, so the colliders had to let go of theirs
    // first.
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    Rigidbody2D* last = bodies_.back();
    bodies_[rb.systemIndex_] = last;
    last->systemIndex_ = rb.systemIndex_;
    bodies_.pop_back();
    bodiesChanged_ = true;
    dirtyColliders_ = true;
}

void PhysicsSystem::DestroyFixtures(Collider2D& c) {
    if (!c.fixtures_.empty()) {
        // A collider's fixtures all sit on one body, so the first one identifies it.
        b2Body* body = c.fixtures_.front()->GetBody();
        for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
        c.fixtures_.clear();
    }
}

// Leaves the collider listed but without shapes or owner. Fixtures go before the static body,
// whose destruction would free them and leave dangling pointers. The dirty flag makes the next
// sync build them again.
void PhysicsSystem::DetachCollider(Collider2D& c) {
    DestroyFixtures(c);
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    c.restingPlace_.Clear();
    if (c.attached_) {
        std::erase(c.attached_->colliders_, &c);
        c.attached_ = nullptr;
    }
    c.shapeDirty_ = true;
}

// Chooses the owner only; the dirty flag left by DetachCollider makes SyncCollider build the
// fixtures afterwards.
void PhysicsSystem::AttachCollider(Collider2D& c) {
    DetachCollider(c);
    if (Rigidbody2D* rb = FindBody(c)) {
        c.attached_ = rb;
        rb->colliders_.push_back(&c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(c.transform().position());
        def.angle = c.transform().rotation() * kRadiansPerDegree;
        c.ownBody_ = world_->CreateBody(&def);
    }
}

// Fixtures are described relative to the owner's transform, and the values they were built from
// are recorded so that SyncCollider can tell when they no longer fit.
void PhysicsSystem::BuildShapes(Collider2D& c) {
    DestroyFixtures(c);
    const Transform& t = c.transform();
    b2Body* body = c.attached_ ? c.attached_->body_ : c.ownBody_;
    const BodyPose pose = c.attached_ ? PoseOf(c.attached_->transform()) : PoseOf(t);
    FixtureBuilder builder(c, *body, pose, c.fixtures_);
    c.DescribeShapes(builder);
    if (!c.attached_) WakeBodiesTouching(*world_, c.fixtures_);
    // With the body at (1, 0) and the collider at (3, 0), both unrotated, this records (2, 0). It
    // is zero for a collider with its own static body.
    c.builtPosition_ = (t.position() - pose.position).Rotated(-pose.rotation);
    c.builtRotation_ = t.rotation() - pose.rotation;
    c.builtScale_ = t.lossyScale();
    c.builtLayer_ = c.gameObject().layer();
    c.shapeDirty_ = false;
}

// Settles the owner first, then movement, then shapes, because the earlier stages may set the
// dirty flag that the last one acts on.
void PhysicsSystem::SyncCollider(Collider2D& c) {
    const Transform& t = c.transform();
    // Bodies came or went, or the collider changed parents: it may belong to another body now.
    if (c.ownerDirty_ || c.builtParent_ != t.parent()) {
        Rigidbody2D* owner = FindBody(c);
        if (owner != c.attached_ || (!owner && !c.ownBody_)) AttachCollider(c);
        c.builtParent_ = t.parent();
        c.ownerDirty_ = false;
    }
    if (c.ownBody_) {
        if (c.shapeDirty_ || !c.restingPlace_.Matches(t)) {
            const Vector2 position = t.position();
            const float rotation = t.rotation();
            const b2Transform& xf = c.ownBody_->GetTransform();
            if (!Near(ToVector2(xf.p), position) ||
                !SameAngle(xf.q.GetAngle() / kRadiansPerDegree, rotation)) {
                // Fixtures are stored in the body's frame, so moving the body carries them along
                // without a rebuild.
                c.ownBody_->SetTransform(ToB2(position), rotation * kRadiansPerDegree);
                WakeBodiesTouching(*world_, c.fixtures_);
            }
            if (!Near(t.lossyScale(), c.builtScale_)) c.shapeDirty_ = true;
            c.restingPlace_.Record(t);
        }
    } else if (!c.shapeDirty_) {
        // A collider on a child of its body's object is rebuilt when it moves against that object.
        const Transform& bodyTransform = c.attached_->transform();
        // A collider on the body's own object has no offset from it, so only scale can make its
        // shape outdated.
        if (&bodyTransform != &t) {
            const BodyPose pose = PoseOf(bodyTransform);
            if (!Near((t.position() - pose.position).Rotated(-pose.rotation), c.builtPosition_) ||
                !Near(t.rotation() - pose.rotation, c.builtRotation_))
                c.shapeDirty_ = true;
        }
        if (!Near(t.lossyScale(), c.builtScale_)) c.shapeDirty_ = true;
    }
    if (c.shapeDirty_) {
        BuildShapes(c);
    } else if (c.builtLayer_ != c.gameObject().layer()) {
        // A rebuild picks up the new layer by itself; otherwise existing contacts must be filtered
        // again.
        c.builtLayer_ = c.gameObject().layer();
        for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
}

void PhysicsSystem::PullBodyPose(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    const Vector2 position = t.position();
    const float rotation = t.rotation();
    // Compared with the last written pose rather than the body's, so a transform the simulation
    // itself placed is not taken for an outside move.
    if (Near(position, rb.writtenPosition_) && Near(rotation, rb.writtenRotation_)) return;
    rb.body_->SetTransform(ToB2(position), rotation * kRadiansPerDegree);
    // SetTransform does not wake a sleeping body.
    rb.body_->SetAwake(true);
    rb.writtenPosition_ = position;
    rb.writtenRotation_ = rotation;
}

void PhysicsSystem::SyncTransforms() {
    // Must precede the collider loop, which acts on these flags.
    if (bodiesChanged_) {
        for (Collider2D* c : colliders_) c->ownerDirty_ = true;
        bodiesChanged_ = false;
    }
    for (Rigidbody2D* rb : bodies_) PullBodyPose(*rb);
    // Building may not reorder the list: it only touches the collider itself.
    for (Collider2D* c : colliders_) SyncCollider(*c);
    dirtyColliders_ = false;
    syncedFrame_ = Time::frameCount();
}

void PhysicsSystem::SyncForQuery() {
    // Simulate syncs too, so a step also counts as this frame's full sync.
    if (syncedFrame_ != Time::frameCount()) {
        SyncTransforms();
        return;
    }
    if (!dirtyColliders_) return;
    // The short loop below visits only colliders already marked, but a changed body list can give
    // others a new owner.
    if (bodiesChanged_) {
        SyncTransforms();
        return;
    }
    for (Collider2D* c : colliders_)
        if (c->shapeDirty_ || c->ownerDirty_) SyncCollider(*c);
    dirtyColliders_ = false;
}

void PhysicsSystem::RefilterAll() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsSystem::Simulate(float dt) {
    SyncTransforms();
    // Shares its indices with the body list, so that list must not change before WriteBackBodies
    // has run.
    stepStart_.resize(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body& body = *rb.body_;
        stepStart_[i] = ToVector2(body.GetPosition());
        b2Vec2 v = body.GetLinearVelocity();
        if (rb.constraints_ & kFreezePositionX) v.x = 0.0f;
        if (rb.constraints_ & kFreezePositionY) v.y = 0.0f;
        if (rb.moveTarget_ && dt > 0.0f) {
            rb.velocity_ = ToVector2(v);  // restored after the step
            // Picks the speed that covers the distance in one step: from (1, 0) to (3, 0) in 0.02
            // s gives 100 units per second.
            v = ToB2((*rb.moveTarget_ - stepStart_[i]) / dt);
            body.SetAwake(true);
        }
        body.SetLinearVelocity(v);
    }
    world_->Step(dt, 8, 3);
    WriteBackBodies();
    // By now the world is unlocked and the transforms hold the new poses.
    contacts_->Deliver();
}

void PhysicsSystem::WriteBackBodies() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body& body = *rb.body_;
        if (rb.moveTarget_) {
            // Box2D caps a step's travel; a kinematic move still ends exactly on its target.
            if (body.GetType() == b2_kinematicBody) body.SetTransform(ToB2(*rb.moveTarget_), body.GetAngle());
            // The travel speed was only for this step, so the velocity saved in Simulate returns.
            body.SetLinearVelocity(ToB2(rb.velocity_));
            rb.moveTarget_.reset();
        }
        // Collisions can still push a body along a frozen axis during the step, so that coordinate
        // is put back: x frozen at 2 and pushed to 2.1 returns to 2, while y keeps its new value.
        if (rb.constraints_ & (kFreezePositionX | kFreezePositionY)) {
            b2Vec2 p = body.GetPosition();
            if (rb.constraints_ & kFreezePositionX) p.x = stepStart_[i].x;
            if (rb.constraints_ & kFreezePositionY) p.y = stepStart_[i].y;
            if (p != body.GetPosition()) body.SetTransform(p, body.GetAngle());
        }
        // Sleeping and static bodies were not moved by the step, so their transforms stay
        // untouched.
        if (body.GetType() == b2_staticBody || !body.IsAwake()) continue;
        Transform& t = rb.transform();
        t.SetPosition(ToVector2(body.GetPosition()));
        t.SetRotation(body.GetAngle() / kRadiansPerDegree);
        // Read back from the transform, so any rounding in its setters is not mistaken for a move
        // at the next sync.
        rb.writtenPosition_ = t.position();
        rb.writtenRotation_ = t.rotation();
    }
}

}  // namespace tikkel
