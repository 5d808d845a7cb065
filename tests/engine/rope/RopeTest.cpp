#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/rope/Rope.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace tikkel::testing {
namespace {

constexpr int kWall = 8;
constexpr int kItem = 9;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// An arm with a rope that bends round the wall layer and catches walls and items.
class RopeTest : public PhysicsFixture {
protected:
    GameObject* arm = Make("Arm", {0, 0});
    Rope* rope = arm->AddComponent<Rope>();
    std::vector<RopeLanding> landings;
    std::vector<GameObject*> returned;
    int returns = 0;

    void SetUp() override {
        rope->shootSpeed = 60.0f;
        rope->retractSpeed = 30.0f;
        rope->wallMask = 1u << kWall;
        rope->landMask = 1u << kItem;  // walls stop the tip all the same
        rope->onLanded = [this](const RopeLanding& landing) { landings.push_back(landing); };
        rope->onRetracted = [this](GameObject* pulled) {
            ++returns;
            returned.push_back(pulled);
        };
    }

    GameObject* Item(const char* name, Vector2 at, Vector2 size, const char* tag, int layer = kItem,
                     bool trigger = false) {
        GameObject* o = Make(name, at, layer);
        o->SetTag(tag);
        Box(o, size, trigger);
        return o;
    }
    // Frames until the rope is in that state (at most a few seconds' worth).
    bool RunUntil(Rope::State state) {
        for (int i = 0; i < 600; ++i) {
            if (rope->state() == state) return true;
            engine.StepHeadless();
        }
        return rope->state() == state;
    }
    void MoveArm(Vector2 to) {
        arm->transform().SetPosition(to);
        engine.StepHeadless();
    }
    // A free shot from the arm at a point, caught in the open.
    void AttachAt(Vector2 armAt, Vector2 target) {
        arm->transform().SetPosition(armAt);
        engine.StepHeadless();
        ASSERT_TRUE(rope->ShootTo(target));
        ASSERT_TRUE(RunUntil(Rope::State::Attached));
    }
};

struct LandingCase {
    const char* name;
    Vector2 target;
    float maxLength;
    const char* expectedTag;  // empty: caught nothing
    Vector2 expectedTip;
    friend void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }
};

class RopeLandingTest : public RopeTest, public ::testing::WithParamInterface<LandingCase> {};

// The scene along +x: a wall-layer sensor at 1 (a room volume, not a wall), a tagged item at 5, a
// small key item just past 8 and a wall at 12 with an item behind it.
TEST_P(RopeLandingTest, StopsOnTheFirstThingItMeets) {
    const LandingCase& c = GetParam();
    Item("RoomSensor", {1, 0}, {0.5f, 4}, "Room", kWall, true);
    Item("Crate", {5, 0}, {1, 1}, "ItemPullDrag");
    Item("Key", {8.1f, 3}, {0.1f, 0.1f}, "ItemPullDrag", kItem, true);
    Item("Wall", {12, -3}, {1, 4}, "Wall", kWall);
    Item("Machine", {14, -3}, {1, 1}, "Machine");
    rope->maxLength = c.maxLength;

    ASSERT_TRUE(rope->ShootTo(c.target));
    ASSERT_TRUE(RunUntil(Rope::State::Attached));
    Frames(3);  // it stays put once caught
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].tag, c.expectedTag);
    EXPECT_EQ(landings[0].collider == nullptr, std::string(c.expectedTag).empty());
    EXPECT_EQ(rope->landedCollider(), landings[0].collider);
    ExpectNear(landings[0].point, c.expectedTip);
    ExpectNear(rope->tip(), c.expectedTip);
    EXPECT_EQ(rope->state(), Rope::State::Attached);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RopeLandingTest,
    ::testing::Values(LandingCase{"FreePointPastASensor", {3, 0}, 20, "", {3, 0}},
                      LandingCase{"TaggedItemFace", {5, 0}, 20, "ItemPullDrag", {4.5f, 0}},
                      LandingCase{"KeyWithinReachOfTheEnd", {8, 3}, 20, "ItemPullDrag", {8, 3}},
                      LandingCase{"WallBeforeTheItemBehindIt", {14, -3}, 30, "Wall", {11.5f, -2.464286f}},
                      LandingCase{"FullLengthInTheOpen", {0, 40}, 6, "", {0, 6}},
                      LandingCase{"FullLengthShortOfAnItem", {5, 0}, 4, "", {4, 0}}));

// Aimed past a catchable sensor at a key, a rope that catches only where it comes to rest reaches the
// key; walls still stop it.
TEST_F(RopeTest, WithoutCatchingInFlightItPassesOverWhatLiesBeforeItsAim) {
    Item("Pipe", {3, 0}, {2, 2}, "Holepipe", kItem, true);
    Item("Key", {6, 0}, {1, 1}, "ItemPullDrag", kItem, true);
    Item("Wall", {0, 5}, {4, 1}, "Wall", kWall);
    rope->catchInFlight = false;
    const struct {
        Vector2 target;
        const char* tag;
    } cases[] = {{{6, 0}, "ItemPullDrag"}, {{0, 8}, "Wall"}};
    for (const auto& c : cases) {
        landings.clear();
        ASSERT_TRUE(rope->ShootTo(c.target));
        ASSERT_TRUE(RunUntil(Rope::State::Attached));
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_EQ(landings[0].tag, c.tag);
        rope->Retract();
        ASSERT_TRUE(RunUntil(Rope::State::Idle));
    }
}

TEST_F(RopeTest, AShotWhileOutIsIgnoredAndALineIsDrawnOnlyWhileOut) {
    LineRenderer* line = arm->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->points.empty());
    ASSERT_TRUE(rope->ShootTo({10, 0}));
    EXPECT_FALSE(rope->ShootTo({-10, 0}));
    Frames(2);
    EXPECT_EQ(line->points.size(), 2u);
    ASSERT_TRUE(RunUntil(Rope::State::Attached));
    ExpectNear(rope->tip(), {10, 0});
    rope->Retract();
    ASSERT_TRUE(RunUntil(Rope::State::Idle));
    EXPECT_TRUE(line->points.empty());
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(returned[0], nullptr);
    EXPECT_TRUE(rope->ShootTo({-10, 0}));
}

TEST_F(RopeTest, PassesOutOfTheBodyCarryingTheArmButNotOutOfAWallItHangsUnder) {
    // The thrower's own catchable body round the arm, and a wall-layer room that holds them both.
    GameObject* room = Make("Room", {4, 0}, kWall);
    Box(room, {0.5f, 6});
    GameObject* thrower = Make("Thrower", {0, 0}, kItem, room);
    thrower->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Box(thrower, {1, 1});
    arm->transform().SetParent(&thrower->transform());
    arm->transform().SetLocalPosition({0.3f, 0});
    ASSERT_TRUE(rope->ShootTo({6, 0}));
    ASSERT_TRUE(RunUntil(Rope::State::Attached));
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].collider, room->GetComponent<Collider2D>());
    ExpectNear(rope->tip(), {3.75f, 0});
}

// A 2 × 2 pillar at the origin; the rope hangs from a point above its right side and the arm swings
// round it on the left.
class RopeWrapTest : public RopeTest {
protected:
    void SetUp() override {
        RopeTest::SetUp();
        Box(Make("Pillar", {0, 0}, kWall), {2, 2});
    }
    Vector2 Outside(Vector2 corner) const {
        return corner + Vector2{corner.x, corner.y}.Normalized() * rope->wrapOffset;
    }
};

TEST_F(RopeWrapTest, WindsRoundThePillarAndUnwindsTheWayItCame) {
    const Vector2 tl{-1, 1}, bl{-1, -1}, br{1, -1};
    // Where the arm stops next, and the corners the rope then bends round, from the arm outwards.
    const struct {
        Vector2 arm;
        std::vector<Vector2> bends;
    } stops[] = {
        {{-4, -2}, {tl}},       {{-2, -4}, {tl}},
        {{0, -4}, {bl, tl}},    {{2, -4}, {bl, tl}},
        {{5, 0}, {br, bl, tl}}, {{3, 3.5f}, {br, bl, tl}},  // all but round: arm and tip side by side
        {{5, 0}, {br, bl, tl}}, {{2, -4}, {bl, tl}},
        {{0, -4}, {bl, tl}},    {{-2, -4}, {tl}},
        {{-4, -2}, {tl}},       {{-4, 2}, {}},
    };
    AttachAt({-4, 2}, {4, 2});
    EXPECT_TRUE(rope->WrapPoints().empty());
    for (const auto& stop : stops) {
        SCOPED_TRACE(::testing::Message() << "arm at " << stop.arm.x << ", " << stop.arm.y);
        MoveArm(stop.arm);
        const std::vector<Vector2> bends = rope->WrapPoints();
        ASSERT_EQ(bends.size(), stop.bends.size());
        for (size_t i = 0; i < bends.size(); ++i) ExpectNear(bends[i], Outside(stop.bends[i]));
        // However it is wound, no stretch of the rope passes through the pillar.
        const std::vector<Vector2> points = rope->Points();
        float length = 0.0f;
        for (size_t i = 1; i < points.size(); ++i) {
            EXPECT_FALSE(Physics2D::Linecast(points[i - 1], points[i], 1u << kWall, QueryTriggers::Ignore));
            length += Vector2::Distance(points[i - 1], points[i]);
        }
        EXPECT_NEAR(rope->Length(), length, 1e-4f);
        ExpectNear(points.front(), stop.arm);
        ExpectNear(points.back(), {4, 2});
    }
}

TEST_F(RopeWrapTest, TheFlyingTipBendsRoundACornerWhenTheArmMovesUnderIt) {
    arm->transform().SetPosition({-4, 2});
    engine.StepHeadless();
    rope->shootSpeed = 8.0f;
    ASSERT_TRUE(rope->ShootTo({4, 2}));
    Frames(30);  // half way across
    ASSERT_EQ(rope->state(), Rope::State::Shooting);
    MoveArm({-4, -2});
    ASSERT_TRUE(RunUntil(Rope::State::Attached));
    ASSERT_EQ(rope->WrapPoints().size(), 1u);
    ExpectNear(rope->WrapPoints()[0], Outside({-1, 1}));
    ExpectNear(rope->tip(), {4, 2}, 1e-3f);
}

TEST_F(RopeWrapTest, RetractsAlongItsBendsPullingWhatItCaught) {
    GameObject* crate = Item("Crate", {4.5f, 2}, {1, 1}, "ItemPullDrag");
    AttachAt({-4, 2}, {4.5f, 2});
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].tag, "ItemPullDrag");
    MoveArm({-4, -2});
    ASSERT_EQ(rope->WrapPoints().size(), 1u);
    const Vector2 bend = rope->WrapPoints()[0];

    rope->Retract();
    rope->Retract();  // a second call changes nothing
    // The tip runs back along the rope as it lay: first to the bend, then from there to the arm.
    const Vector2 from = rope->tip(), arm = {-4, -2};
    auto onSegment = [](Vector2 p, Vector2 a, Vector2 b) {
        const Vector2 ab = b - a;
        const float t = std::clamp(Vector2::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
        return Vector2::Distance(p, a + ab * t) < 1e-3f;
    };
    int frames = 0;
    for (; frames < 120 && rope->state() == Rope::State::Retracting; ++frames) {
        engine.StepHeadless();
        if (!rope->isOut()) break;
        EXPECT_TRUE(onSegment(rope->tip(), from, bend) || onSegment(rope->tip(), bend, arm));
        EXPECT_EQ(rope->WrapPoints().size(), onSegment(rope->tip(), bend, arm) ? 0u : 1u);
        // The crate is held half its width behind the tip all the way.
        ExpectNear(crate->transform().position(), rope->tip() + Vector2{0.5f, 0});
    }
    const float alongRope = Vector2::Distance(from, bend) + Vector2::Distance(bend, arm);
    EXPECT_NEAR(frames, alongRope / rope->retractSpeed * 60.0f, 1.5f);
    ASSERT_EQ(rope->state(), Rope::State::Idle);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(returned[0], crate);
    ExpectNear(crate->transform().position(), Vector2{-4, -2} + Vector2{0.5f, 0});
    Frames(5);
    EXPECT_EQ(returns, 1);
}

TEST_F(RopeTest, APulledBodyIsCarriedAndACaughtObjectThatMovesDragsTheTip) {
    GameObject* ball = Make("Ball", {6, 0}, kItem);
    ball->SetTag("ItemPullDrag");
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    ball->AddComponent<CircleCollider2D>();
    ASSERT_TRUE(rope->ShootTo({6, 0}));
    ASSERT_TRUE(RunUntil(Rope::State::Attached));
    ExpectNear(rope->tip(), {5.5f, 0}, 1e-2f);

    body->SetPosition({6, 3});
    Frames(2);
    ExpectNear(rope->tip(), {5.5f, 3}, 1e-2f);

    rope->Retract();
    ASSERT_TRUE(RunUntil(Rope::State::Idle));
    ExpectNear(body->position(), {0.5f, 0}, 0.05f);
    EXPECT_EQ(returned.at(0), ball);
}

}  // namespace
}  // namespace tikkel::testing
