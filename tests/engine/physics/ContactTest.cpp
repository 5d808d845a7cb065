/*
 * Checks which contact messages reach which object, and how often, as sensors and solid colliders
 * meet, part, vanish or change. Each test places objects with the fixture's helpers, hangs a
 * ContactLog on those it listens to, steps frames and compares the counters. The counters only
 * grow, so a second phase of a test expects running totals. Enter and exit are held to exact
 * numbers, while stays are mostly checked for being present, absent or unchanged, as their number
 * depends on the steps run.
 */
#include "PhysicsFixture.h"

namespace tikkel::testing {
namespace {

class ContactTest : public PhysicsFixture {};

// Which of the two objects carries the sensor.
struct SensorCase {
    // Names the case both in failure messages, through PrintTo, and in the generated test's name,
    // so it has to be unique and made of characters allowed there.
    const char* name;
    bool sensorOnMover;
    friend void PrintTo(const SensorCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerPassTest : public ContactTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(TriggerPassTest, EnterAndExitOncePerOverlap) {
    const bool onMover = GetParam().sensorOnMover;
    GameObject* zone = Make("Zone", {0, 0});
    // Exactly one of the two colliders is a sensor; the other is solid. Both objects must still
    // hear the trigger messages, and neither a collision.
    Box(zone, {2, 2}, !onMover);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* walker = Make("Walker", {-4, 0});
    Rigidbody2D* body = Mover(walker, {5, 0}, onMover);
    auto* walkerLog = walker->AddComponent<ContactLog>();

    // The circle of radius 0.5 touches the zone at x = -1.5 after 0.5 s, leaves it at 1.5 after
    // 1.1 s, and is at about 6 after the 2 s.
    Frames(120);  // through the zone and out the other side
    for (ContactLog* log : {zoneLog, walkerLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        EXPECT_EQ(log->triggerExit, 1);
        EXPECT_GT(log->triggerStay, 0);
        EXPECT_EQ(log->collisionEnter, 0);
    }
    body->SetVelocity({-5, 0});  // and back again: a second overlap
    Frames(120);
    for (ContactLog* log : {zoneLog, walkerLog}) {
        EXPECT_EQ(log->triggerEnter, 2);
        EXPECT_EQ(log->triggerExit, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, TriggerPassTest,
                         ::testing::Values(SensorCase{"SensorOnZone", false},
                                           SensorCase{"SensorOnMover", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Ways a sensor leaves the world while something stands in it.
struct RemovalCase {
    const char* name;
    // Both hooks get the object and its collider, and a case uses the one it needs. restore must
    // undo remove, as the test expects a fresh enter afterwards.
    std::function<void(GameObject&, Collider2D&)> remove;
    std::function<void(GameObject&, Collider2D&)> restore;
    friend void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }
};

class SensorRemovalTest : public ContactTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(SensorRemovalTest, ExitOnceAndEnterAgainWhenBack) {
    GameObject* zone = Make("Zone", {0, 0});
    BoxCollider2D* sensor = Box(zone, {2, 2}, true);
    GameObject* walker = Make("Walker", {0, 0});
    Mover(walker, {0, 0});
    auto* log = walker->AddComponent<ContactLog>();
    Frames(3);
    ASSERT_EQ(log->triggerEnter, 1);

    GetParam().remove(*zone, *sensor);
    Frames(10);
    EXPECT_EQ(log->triggerExit, 1);
    // Taken after the exit, so that the stays of the first overlap do not count against the check
    // that follows.
    const int stays = log->triggerStay;
    Frames(60);  // the walker rests long enough to fall asleep
    EXPECT_EQ(log->triggerStay, stays) << "no stay once the sensor is gone";
    EXPECT_EQ(log->triggerExit, 1);

    GetParam().restore(*zone, *sensor);
    Frames(3);
    // The walker has not moved: the sensor's return alone makes the second enter, without another
    // exit.
    EXPECT_EQ(log->triggerEnter, 2);
    EXPECT_EQ(log->triggerExit, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SensorRemovalTest,
    ::testing::Values(RemovalCase{"DisableCollider", [](GameObject&, Collider2D& c) { c.SetEnabled(false); },
                                  [](GameObject&, Collider2D& c) { c.SetEnabled(true); }},
                      RemovalCase{"DeactivateObject", [](GameObject& o, Collider2D&) { o.SetActive(false); },
                                  [](GameObject& o, Collider2D&) { o.SetActive(true); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContactTest, ObjectDestroyedInItsOwnTriggerHandler) {
    GameObject* zone = Make("Zone", {0, 0});
    Box(zone, {2, 2}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* walker = Make("Walker", {-3, 0});
    Mover(walker, {5, 0});
    auto* walkerLog = walker->AddComponent<ContactLog>();
    // The walker is destroyed while its own message is being handled. The checks then ask the Ref,
    // which turns empty, and the zone's log, but not walkerLog, which went with the walker.
    walkerLog->onTriggerEnter = [walker](Collider2D&) { Destroy(walker); };
    Ref<GameObject> walkerRef = walker;

    Frames(60);
    EXPECT_FALSE(walkerRef);
    EXPECT_EQ(zoneLog->triggerEnter, 1);
    EXPECT_EQ(zoneLog->triggerExit, 1) << "the zone hears the destroyed walker leave";
}

TEST_F(ContactTest, HandlerDestroysTheOtherObjectAndDisablesItsOwnSensor) {
    GameObject* zone = Make("Zone", {0, 0});
    BoxCollider2D* sensor = Box(zone, {2, 2}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* a = Make("A", {0, 0});
    Mover(a, {0, 0});
    // Both walkers stand in the zone from the start, so two enters are due together and the
    // handler for the first upsets the second.
    GameObject* b = Make("B", {0.2f, 0});
    Mover(b, {0, 0});
    zoneLog->onTriggerEnter = [&](Collider2D& other) {
        Destroy(&other.gameObject());
        sensor->SetEnabled(false);
    };
    Frames(10);
    // Disabling the sensor in the first handler does not cancel the second enter. Each enter still
    // gets its exit, and no stay comes between them.
    EXPECT_EQ(zoneLog->triggerEnter, 2);
    EXPECT_EQ(zoneLog->triggerExit, 2);
    EXPECT_EQ(zoneLog->triggerStay, 0);
}

TEST_F(ContactTest, ZoneMovedOntoARestingBodyIsEntered) {
    GameObject* zone = Make("Zone", {10, 0});
    Box(zone, {2, 2}, true);
    GameObject* sitter = Make("Sitter", {0, 0});
    Mover(sitter, {0, 0});
    auto* log = sitter->AddComponent<ContactLog>();
    Frames(180);  // long enough to fall asleep, were bodies allowed to
    // Neither object has a velocity: moving the zone's transform is the sole cause of the overlap,
    // and must be noticed without the sitter stirring.
    zone->transform().SetPosition({0, 0});
    Frames(3);
    EXPECT_EQ(log->triggerEnter, 1);
}

TEST_F(ContactTest, ResizingWhileOverlappingIsNoNewEntry) {
    GameObject* zone = Make("Zone", {0, 0});
    BoxCollider2D* sensor = Box(zone, {2, 2}, true);
    GameObject* walker = Make("Walker", {0, 0});
    Mover(walker, {0, 0});
    auto* log = walker->AddComponent<ContactLog>();
    for (int i = 0; i < 20; ++i) {
        // The width grows from 2.0 to 3.9 and covers the walker throughout, so replacing the shape
        // must not look like leaving and coming back.
        sensor->SetSize({2.0f + 0.1f * static_cast<float>(i), 2.0f});
        Frames(1);
    }
    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(log->triggerExit, 0);
}

TEST_F(ContactTest, CollisionEnterTellsTheOtherSideAndNormal) {
    GameObject* wall = Make("Wall", {0, 0});
    Box(wall, {1, 4});
    auto* wallLog = wall->AddComponent<ContactLog>();
    GameObject* ball = Make("Ball", {-3, 0});
    Mover(ball, {6, 0});
    auto* ballLog = ball->AddComponent<ContactLog>();

    Frames(60);
    EXPECT_EQ(ballLog->collisionEnter, 1);
    EXPECT_EQ(wallLog->collisionEnter, 1);
    EXPECT_EQ(ballLog->triggerEnter, 0);
    // Seen from the ball, so gameObject() is the other side, the wall. The ball touches the face
    // at x = -0.5, where the contact point is expected.
    const Collision2D& hit = ballLog->lastCollision;
    EXPECT_EQ(&hit.gameObject(), wall);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << "points from the wall at the ball";
    EXPECT_NEAR(hit.contacts.front().point.x, -0.5f, 0.05f);
    EXPECT_LT(ball->transform().position().x, -0.4f) << "the wall stopped the ball";
}

TEST_F(ContactTest, ChildColliderRidesItsParentsBodyAndTellsBoth) {
    GameObject* zone = Make("Zone", {0, 0});
    Box(zone, {2, 2}, true);
    GameObject* walker = Make("Walker", {-4, 0});
    // The walker has a body but no collider, and its child the reverse. The child's circle moves
    // with the parent's body, and the enter is told to both objects.
    walker->AddComponent<Rigidbody2D>()->SetVelocity({5, 0});
    auto* walkerLog = walker->AddComponent<ContactLog>();
    // Make sets a world position: were it relative to the parent, the feet would start at -8 and
    // not match the walker's x later.
    GameObject* feet = Make("Feet", {-4, 0}, 0, walker);
    feet->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* feetLog = feet->AddComponent<ContactLog>();

    Frames(60);
    EXPECT_NEAR(feet->transform().position().x, walker->transform().position().x, 1e-4f);
    EXPECT_GT(walker->transform().position().x, -3.0f);
    EXPECT_EQ(walkerLog->triggerEnter, 1);
    EXPECT_EQ(feetLog->triggerEnter, 1);
}

TEST_F(ContactTest, IgnoredLayersPassThrough) {
    constexpr int kGhost = 20, kWall = 21;
    Physics2D::IgnoreLayerCollision(kGhost, kWall);
    GameObject* wall = Make("Wall", {0, 0}, kWall);
    Box(wall, {1, 4});
    GameObject* ghost = Make("Ghost", {-3, 0}, kGhost);
    Mover(ghost, {6, 0});
    auto* log = ghost->AddComponent<ContactLog>();
    Frames(60);
    EXPECT_EQ(log->collisionEnter, 0);
    // At speed 6 the ghost gets from -3 to about 3, well past the wall's far face at 0.5.
    EXPECT_GT(ghost->transform().position().x, 1.0f);

    // Back on a colliding layer, the wall stops it again.
    ghost->SetLayer(0);
    // Sent back from about 3, the circle should meet the face at 0.5 with its centre near 1; the
    // check allows for some overlap.
    ghost->GetComponent<Rigidbody2D>()->SetVelocity({-6, 0});
    Frames(60);
    EXPECT_EQ(log->collisionEnter, 1);
    EXPECT_GT(ghost->transform().position().x, 0.4f);
    // The rule was set by a static call and not on an object of this test, so it is taken back
    // here. The EXPECT checks do not leave the function, so this runs even when one fails.
    Physics2D::IgnoreLayerCollision(kGhost, kWall, false);
}

}  // namespace
}  // namespace tikkel::testing
