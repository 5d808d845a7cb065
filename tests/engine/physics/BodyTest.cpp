/*
 * Checks how a rigidbody and its object's transform drive each other, and what forces,
 * constraints, body types and disabling do to the motion. Each test builds its objects with the
 * fixture's helpers, steps frames and compares positions or velocities with values worked out by
 * hand. Sixty frames make one second, or 50 physics steps, so a frame count does not equal a step
 * count.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"

namespace tikkel::testing {
namespace {

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, TransformFollowsTheBodyAndTeleportsIt) {
    GameObject* o = Make("Ball", {0, 0});
    Rigidbody2D* body = Mover(o, {5, 0});
    Frames(60);  // 50 steps of 0.02 s
    EXPECT_NEAR(o->transform().position().x, 5.0f, 1e-3f);
    o->transform().SetPosition({-10, 3});
    Frames(6);  // 5 steps
    // Five steps at speed 5 cover 5 × 0.02 × 5 = 0.5 units from -10, so the teleport has kept the
    // velocity.
    EXPECT_NEAR(o->transform().position().x, -9.5f, 1e-3f);
    EXPECT_NEAR(o->transform().position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(body->position().x, -9.5f, 1e-3f);
}

TEST_F(BodyTest, GravityDampingAndFrozenAxes) {
    physics->SetGravity({0, -10});
    GameObject* free = Make("Free", {0, 0});
    Rigidbody2D* freeBody = Mover(free, {1, 0});
    GameObject* pinned = Make("Pinned", {5, 0});
    Rigidbody2D* pinnedBody = Mover(pinned, {1, 0});
    pinnedBody->SetConstraints(kFreezePositionX | kFreezeRotation);
    GameObject* floaty = Make("Floaty", {10, 0});
    Mover(floaty, {0, 0})->SetGravityScale(0.0f);
    Frames(60);
    // One second at -10 falls about 5 units, so -3 leaves room for the way the steps add up.
    EXPECT_LT(free->transform().position().y, -3.0f);
    EXPECT_NEAR(free->transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(pinned->transform().position().x, 5.0f, 1e-5f);
    EXPECT_LT(pinned->transform().position().y, -3.0f);
    EXPECT_NEAR(floaty->transform().position().y, 0.0f, 1e-5f);

    freeBody->SetLinearDamping(50.0f);
    Frames(60);
    EXPECT_LT(std::fabs(freeBody->velocity().x), 0.1f);
}

TEST_F(BodyTest, KinematicMovePositionArrivesInOneStep) {
    GameObject* o = Make("Platform", {0, 0});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    o->AddComponent<CapsuleCollider2D>();
    Frames(1);
    body->MovePosition({1, 2});
    Frames(2);  // at least one step
    EXPECT_NEAR(o->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, 2.0f, 1e-4f);
    // Covering 1 unit in a step of 0.02 s takes a speed of 50 along x; left in place, it would
    // carry the platform on in the next step.
    EXPECT_NEAR(body->velocity().Magnitude(), 0.0f, 1e-5f) << "a move is not a lasting push";
}

TEST_F(BodyTest, ImpulseAddsMomentum) {
    GameObject* o = Make("Ball", {0, 0});
    Rigidbody2D* body = Mover(o, {0, 0});
    Frames(3);
    const float mass = body->mass();
    ASSERT_GT(mass, 0.0f);
    // Scaling by the mass makes the expected change 2 whatever the collider's mass is; it shows at
    // once, with no step between.
    body->AddForce({mass * 2.0f, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
}

TEST_F(BodyTest, DisabledBodyLeavesItsCollidersStatic) {
    GameObject* o = Make("Cart", {0, 0});
    Rigidbody2D* body = Mover(o, {5, 0});
    Frames(6);
    body->SetEnabled(false);
    const Vector2 stopped = o->transform().position();
    Frames(30);
    EXPECT_EQ(o->transform().position(), stopped);
    // The collider must still be found where the cart stopped, now with no body attached.
    EXPECT_EQ(Physics2D::OverlapPoint(stopped), o->GetComponent<Collider2D>());
    EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace tikkel::testing
