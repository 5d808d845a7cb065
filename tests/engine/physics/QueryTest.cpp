/*
 * Checks the Physics2D overlap, line, ray and box-cast queries against a short row of unit boxes
 * whose edges make the expected hits easy to work out by hand. QueryTest builds that row before
 * each test, and Names turns a list of colliders into sorted object names that can be compared
 * with plain strings. The mask cases form a parameter table that is run through three overlap
 * shapes. The last two tests add objects of their own, well away from the row.
 */
#include <algorithm>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tikkel::testing {
namespace {

// Layer numbers, not masks: a query wants `1u << kWall`. Passing kWall itself, 8, would be the
// mask for layer 3.
constexpr int kWall = 8;
constexpr int kPlayer = 9;

// Sorting makes the comparison independent of the order in which a query reports. Duplicates are
// kept, so a collider reported twice shows up as an extra name and fails the test.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (Collider2D* c : colliders) names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

// A wall, a player and a player-layer trigger side by side along x, and a wall far away.
class QueryTest : public PhysicsFixture {
protected:
    // Each box is one unit wide, so Wall spans x -0.5 to 0.5, Player 1.5 to 2.5, Mission 3.5 to
    // 4.5 and FarWall 29.5 to 30.5. The numbers in the tests below depend on these edges.
    void SetUp() override {
        Box(Make("Wall", {0, 0}, kWall), {1, 1});
        Box(Make("Player", {2, 0}, kPlayer), {1, 1});
        Box(Make("Mission", {4, 0}, kPlayer), {1, 1}, true);
        Box(Make("FarWall", {30, 0}, kWall), {1, 1});
    }
};

struct OverlapCase {
    const char* name;
    unsigned mask;
    QueryTriggers triggers;
    // Must be in alphabetical order, because it is compared with the output of Names.
    std::vector<std::string> expected;
    // GoogleTest picks this up by argument-dependent lookup and prints the case name on failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class OverlapMaskTest : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

// The box covers x -1 to 5 and the circle x -0.2 to 4.2. Both reach the three near objects and
// stop far short of FarWall, so one expected list serves every shape and only the mask and trigger
// setting decide the result.
TEST_P(OverlapMaskTest, BoxCircleAndPointAgree) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2, 0}, {6, 1}, 0.0f, c.mask, c.triggers)), c.expected);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2, 0}, 2.2f, c.mask, c.triggers)), c.expected);
    std::vector<Collider2D*> points;
    // The probe at x 30 can land in FarWall, which the box and circle never reach, so that hit is
    // dropped by name to keep the lists equal.
    for (float x : {0.0f, 2.0f, 4.0f, 30.0f})
        if (Collider2D* hit = Physics2D::OverlapPoint({x, 0.1f}, c.mask, c.triggers);
            hit && hit->gameObject().name() != "FarWall")
            points.push_back(hit);
    EXPECT_EQ(Names(points), c.expected);
}

// The last argument names each case after its `name` field. GoogleTest accepts only letters,
// digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Masks, OverlapMaskTest,
    ::testing::Values(OverlapCase{"Everything",
                                  Physics2D::kAllLayers,
                                  QueryTriggers::Include,
                                  {"Mission", "Player", "Wall"}},
                      OverlapCase{"WallsOnly", 1u << kWall, QueryTriggers::Include, {"Wall"}},
                      OverlapCase{"Players", 1u << kPlayer, QueryTriggers::Include, {"Mission", "Player"}},
                      OverlapCase{"PlayersNoTriggers", 1u << kPlayer, QueryTriggers::Ignore, {"Player"}},
                      OverlapCase{"OnlyTriggers", Physics2D::kAllLayers, QueryTriggers::Only, {"Mission"}},
                      OverlapCase{"NoLayer", 1u << 3, QueryTriggers::Include, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// Turned, the box spans y -1 to 5 and only x -0.1 to 0.1. Left unturned it would lie at y 1.9 to
// 2.1, above the whole row, so ignoring the angle would find nothing.
TEST_F(QueryTest, RotatedBoxReachesOnlyAlongItsAngle) {
    // A long thin box turned 90° covers the wall's column but not the player beside it.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 2}, {6, 0.2f}, 90.0f)), std::vector<std::string>{"Wall"});
}

TEST_F(QueryTest, LinecastIsBlockedByTheWallLayer) {
    const RaycastHit2D blocked = Physics2D::Linecast({-3, 0}, {2, 0}, 1u << kWall);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked.collider->gameObject().name(), "Wall");
    // The line is 5 long and meets the wall's left face 2.5 from its start, hence the fraction 2.5
    // / 5 = 0.5. The normal points back towards the start.
    EXPECT_NEAR(blocked.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(blocked.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(blocked.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(blocked.fraction, 0.5f, 1e-3f);
    // The same line over the wall, or without the wall layer in the mask, is clear.
    EXPECT_FALSE(Physics2D::Linecast({-3, 1}, {2, 1}, 1u << kWall));
    // Starts beyond the wall's right face and runs through Player, which the mask leaves out.
    EXPECT_FALSE(Physics2D::Linecast({1, 0}, {3.4f, 0}, 1u << kWall));
    const RaycastHit2D player = Physics2D::Linecast({-3, 0}, {6, 0}, 1u << kPlayer, QueryTriggers::Ignore);
    ASSERT_TRUE(player);
    EXPECT_EQ(player.collider->gameObject().name(), "Player");
}

TEST_F(QueryTest, RaycastAllListsHitsNearestFirstAndSkipsTriggersOnRequest) {
    // Unlike Names, this keeps the order of the hits, since the order is part of what is tested.
    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> n;
        for (const auto& h : hits) n.push_back(h.collider->gameObject().name());
        return n;
    };
    EXPECT_EQ(names(Physics2D::RaycastAll({-3, 0}, {1, 0})),
              (std::vector<std::string>{"Wall", "Player", "Mission", "FarWall"}));
    // A ray of length 10 from x -3 ends at x 7, which rules out FarWall; ignoring triggers removes
    // Mission.
    EXPECT_EQ(
        names(Physics2D::RaycastAll({-3, 0}, {1, 0}, 10.0f, Physics2D::kAllLayers, QueryTriggers::Ignore)),
        (std::vector<std::string>{"Wall", "Player"}));
}

TEST_F(QueryTest, BoxCastHitsTheNearest) {
    const RaycastHit2D hit = Physics2D::BoxCast({-5, 0}, {1, 1}, 0.0f, {1, 0}, 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    // The leading face starts at x -4.5 and touches the wall at -0.5, so the box travels 4.
    // Distance is how far the box moves, not how far its centre is from the hit point.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 0.02f);

    // From between the wall and the player, the player is nearer going right; the far wall going right
    // past everything once the near ones are masked out.
    EXPECT_EQ(Physics2D::BoxCast({1, 0}, {0.5f, 0.5f}, 0.0f, {1, 0}).collider->gameObject().name(), "Player");
    // The leading face starts at x 1.25 and FarWall begins at 29.5, so the hit needs 28.25 of the
    // 50 units allowed.
    EXPECT_EQ(Physics2D::BoxCast({1, 0}, {0.5f, 0.5f}, 0.0f, {1, 0}, 50.0f, 1u << kWall)
                  .collider->gameObject()
                  .name(),
              "FarWall");
    EXPECT_FALSE(Physics2D::BoxCast({1, 0}, {0.5f, 0.5f}, 0.0f, {0, 1}, 50.0f));
    EXPECT_FALSE(Physics2D::BoxCast({-5, 0}, {1, 1}, 0.0f, {1, 0}, 3.0f)) << "too short to reach";
    // This box starts at x -0.05 to 0.45, already within Wall, and must still report it.
    const RaycastHit2D inside = Physics2D::BoxCast({0.2f, 0}, {0.5f, 0.5f}, 0.0f, {-1, 0}, 5.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject().name(), "Wall");
    EXPECT_EQ(inside.distance, 0.0f) << "overlapping at the start";
}

TEST_F(QueryTest, StaticColliderFollowsItsMovedParent) {
    GameObject* door = Make("Door", {10, 10});
    // The position is in world space even with a parent, so the panel sits one unit to the right
    // of the door.
    GameObject* panel = Make("Panel", {11, 10}, 0, door);
    Box(panel, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({11, 10}), panel->GetComponent<Collider2D>());
    door->transform().SetPosition({10, 15});
    Frames(2);
    EXPECT_EQ(Physics2D::OverlapPoint({11, 10}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({11, 15}), panel->GetComponent<Collider2D>());
    // A quarter turn takes the panel's local offset from (1, 0) to (0, 1), which puts it at (10,
    // 16) with the door at (10, 15).
    door->transform().SetLocalRotation(90.0f);  // the panel swings round to the door's top
    Frames(2);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 16}), panel->GetComponent<Collider2D>());
}

TEST_F(QueryTest, ConcavePolygonAndEdgeShapes) {
    // An L: the notch at the top right is empty.
    auto* l = Make("L", {20, 20})->AddComponent<PolygonCollider2D>();
    l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({20.5f, 21.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({21.5f, 20.5f}), l);
    // This point is inside the shape's bounding box, so a collider that ignored the outline would
    // report a hit.
    EXPECT_EQ(Physics2D::OverlapPoint({21.5f, 21.5f}), nullptr);

    auto* edge = Make("Fence", {20, 30})->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}, {4, 0}, {4, 4}});
    // The ray meets the bottom stretch at y 30. If the chain were closed from its last point back
    // to its first, the ray would stop at y 31 instead.
    const RaycastHit2D down = Physics2D::Raycast({21, 33}, {0, -1}, 10.0f);
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider, edge);
    EXPECT_NEAR(down.point.y, 30.0f, 1e-3f);
    const RaycastHit2D left = Physics2D::Raycast({27, 32}, {-1, 0}, 10.0f);
    ASSERT_TRUE(left);
    EXPECT_NEAR(left.point.x, 24.0f, 1e-3f);
}

}  // namespace
}  // namespace tikkel::testing
