/*
 * Holds a rigidbody's settings and passes them on to its Box2D body while it has one. Setters
 * store the value first, so what is set without a body takes effect when PhysicsSystem::AddBody
 * creates one. Enabling and disabling the component add and remove that body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsSystem.h"

namespace tikkel {

// The pointer is already null if the system was destroyed first.
Rigidbody2D::~Rigidbody2D() {
    if (body_)
        if (PhysicsSystem* system = PhysicsSystem::Instance()) system->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    type_ = value;
    if (body_) body_->SetType(ToBox2D(value));
}

Vector2 Rigidbody2D::velocity() const {
    // While a body exists its own velocity counts, since a step changes it without updating the
    // stored value.
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocity_ = value;
    if (body_) body_->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kRadiansPerDegree : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void Rigidbody2D::SetLinearDamping(float value) {
    linearDamping_ = value;
    if (body_) body_->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDamping(float value) {
    angularDamping_ = value;
    if (body_) body_->SetAngularDamping(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale_ = value;
    if (body_) body_->SetGravityScale(value);
}

void Rigidbody2D::SetConstraints(unsigned value) {
    constraints_ = value;
    // Box2D itself can only lock rotation; PhysicsSystem enforces frozen axes around the step.
    if (body_) body_->SetFixedRotation(fixedRotation());
}

void Rigidbody2D::SetFixedRotation(bool value) {
    SetConstraints(value ? (constraints_ | kFreezeRotation) : (constraints_ & ~unsigned{kFreezeRotation}));
}

float Rigidbody2D::mass() const {
    return body_ ? body_->GetMass() : 0.0f;
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 world) {
    transform().SetPosition(world);
    if (!body_) return;
    body_->SetTransform({world.x, world.y}, body_->GetAngle());
    // Marks the move as already applied, so the next sync does not repeat it.
    writtenPosition_ = transform().position();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not kept for later.
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::MovePosition(Vector2 world) {
    // Only notes the target; the next step travels there and clears it. A second call before that
    // replaces the first.
    moveTarget_ = world;
}

}  // namespace tikkel
