/*
 * Checks the geometry under level placement: circle against outline, the sampled grid of free
 * cells, a room's own points, and the random draws of keys and coins from such points. Inputs are
 * built by hand, small enough to work out each expected cell on paper. Draws are random, so their
 * tests seed the generator first and check counts and distances rather than exact positions. A
 * draw that cannot succeed must return empty and say in the error string how far it got.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/system/Random.h"
#include "match/level/LevelGeometry.h"
#include "match/level/LevelGrid.h"
#include "match/level/SpacedPositions.h"

namespace tikkel {
namespace {

// Corners run round the outline from (x0, y0), so neighbours in the list share an edge; swapping
// two would make the outline cross itself.
std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Corners, centre and size describe the same rectangle and must agree, since code under test may
// read any of them. The id keeps its default.
LevelBox BoxObject(float x0, float y0, float x1, float y1) {
    LevelBox box;
    box.corners = Box(x0, y0, x1, y1);
    box.center = {(x0 + x1) / 2, (y0 + y1) / 2};
    box.size = {x1 - x0, y1 - y0};
    return box;
}

// The notch point (3, 3) is 1 from both inner edges, so radius 0.5 is clear and 1.01 overlaps. Off
// the corner, (-0.7, -0.7) is about 0.99 away and (-0.8, -0.8) about 1.13, which puts radius 1 on
// either side of the limit.
TEST(LevelGeometry, CircleOverlap) {
    // An L-shaped outline: its notch (upper right) is outside.
    const std::vector<Vector2> ell = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    struct Case {
        Vector2 center;
        float radius;
        bool overlaps;
    } cases[] = {
        {{1, 1}, 0.1f, true},   // centre inside
        {{3, 3}, 0.5f, false},  // in the notch, clear of both inner edges
        {{3, 3}, 1.01f, true},  // reaches the inner edges
        {{5, 1}, 1.0f, false},  // exactly touching counts as clear
        {{5, 1}, 1.001f, true},        {{-0.7f, -0.7f}, 1.0f, true},  // near the corner
        {{-0.8f, -0.8f}, 1.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelGeometry::CircleOverlaps(ell, c.center, c.radius), c.overlaps)
            << c.center.x << "," << c.center.y << " r " << c.radius;
}

// The halves are whole numbers, 9 / 2 = 4 and 6 / 2 = 3, and both the cell counts and the origin
// (-4, -3) follow from them. Cell (3, 2) is then (-4 + 3 * 2, -3 + 2 * 2) = (2, 1).
TEST(LevelGrid, FreeCellsSampleTheGridInOrderAndAvoidWallsAndCabinets) {
    LevelDescription level;
    level.width = 9;  // odd: the half is 4
    level.height = 6;
    level.cellSize = 2;
    level.viewRadius = 1.0f;
    EXPECT_EQ(LevelGrid::WorldPos(level, 0, 0), (Vector2{-4.0f, -3.0f}));
    EXPECT_EQ(LevelGrid::WorldPos(level, 3, 2), (Vector2{2.0f, 1.0f}));
    const std::vector<Vector2> open = LevelGrid::FreeCells(level);
    ASSERT_EQ(open.size(), 12u);  // 4 x 3
    EXPECT_EQ(open[1], (Vector2{-4.0f, -1.0f})) << "j runs fastest";
    EXPECT_EQ(open[3], (Vector2{-2.0f, -3.0f}));

    level.walls.push_back({1, Box(-0.5f, -1.5f, 0.5f, 0.0f)});    // over cell (0, -1), its top 1 below (0, 1)
    level.cabinets.push_back(BoxObject(2.5f, 1.0f, 3.5f, 2.0f));  // 0.5 from cell (2, 1)
    LevelDoor door;
    door.box = BoxObject(-4.5f, -3.5f, -3.5f, -2.5f);  // doors do not take cells
    level.doors.push_back(door);
    const std::vector<Vector2> cells = LevelGrid::FreeCells(level);
    // Exact comparison works here because these cell coordinates are small whole numbers, which a
    // float holds without rounding.
    auto has = [&](Vector2 p) { return std::find(cells.begin(), cells.end(), p) != cells.end(); };
    EXPECT_FALSE(has({0.0f, -1.0f}));
    EXPECT_FALSE(has({2.0f, 1.0f}));
    EXPECT_TRUE(has({-2.0f, -1.0f})) << "1.5 from the wall";
    EXPECT_TRUE(has({0.0f, 1.0f})) << "exactly the clearance away";
    EXPECT_TRUE(has({-4.0f, -3.0f}));
    // Of the 12 open cells the wall takes one and the cabinet one; the door, though it covers (-4,
    // -3), takes none.
    EXPECT_EQ(cells.size(), 10u);
}

// Points start at the room's lower left corner and step by 2, with y running fastest. The far
// edges x = 6 and y = 4 yield no points, which leaves 3 x 2.
TEST(LevelGrid, RoomPointsLieOnTheRoomsOwnGrid) {
    LevelDescription level;
    level.width = 40;
    level.height = 40;
    LevelRoom room;
    room.box = BoxObject(0.0f, 0.0f, 6.0f, 4.0f);  // centre (3, 2)
    room.viewRadius = 0.5f;
    std::vector<Vector2> points = LevelGrid::RoomPoints(level, room);
    const std::vector<Vector2> expected = {{0, 0}, {0, 2}, {2, 0}, {2, 2}, {4, 0}, {4, 2}};
    EXPECT_EQ(points, expected);
    // This small wall surrounds (2, 2) alone; the nearest other points are 1.8 away, well past the
    // room's clearance of 0.5.
    level.walls.push_back({1, Box(1.8f, 1.8f, 2.2f, 2.2f)});
    points = LevelGrid::RoomPoints(level, room);
    EXPECT_EQ(points.size(), 5u);
}

// The cells lie 2 apart, so two different cells already meet the spacing rule and the pair check
// fails only if a cell is drawn twice.
TEST(SpacedPositions, DrawsSpacedPositionsFarFromTheStart) {
    std::vector<Vector2> cells;
    for (int i = -10; i <= 10; ++i)
        for (int j = -10; j <= 10; ++j)
            cells.push_back({2.0f * static_cast<float>(i), 2.0f * static_cast<float>(j)});
    Random::Seed(3);
    std::string error;
    const auto keys = SpacedPositions::DrawKeys(cells, {0.0f, 0.0f}, error);
    ASSERT_TRUE(keys) << error;
    ASSERT_EQ(keys->size(), 10u);
    for (size_t a = 0; a < keys->size(); ++a) {
        EXPECT_GT(std::hypot((*keys)[a].x, (*keys)[a].y), 8.0f);
        for (size_t b = 0; b < a; ++b)
            EXPECT_GE(std::hypot((*keys)[a].x - (*keys)[b].x, (*keys)[a].y - (*keys)[b].y), 2.0f);
    }
}

// In the first case two cells lie exactly 8 from the start, which is not far enough. In the last,
// fifty copies of one cell can give just one key, as a second would be at distance 0.
TEST(SpacedPositions, ALevelShortOfRoomFailsInsteadOfDrawingForever) {
    struct Case {
        const char* what;
        std::vector<Vector2> cells;
        const char* expected;
    } cases[] = {
        {"all cells near the start", {{0, 0}, {2, 0}, {0, 8}, {8, 0}}, "0 of them more than 8"},
        {"nine far cells", {}, "only 9 of 10"},
        {"one far cell many times", std::vector<Vector2>(50, Vector2{20, 0}), "only 1 of 10"},
    };
    for (int i = 0; i < 9; ++i) cases[1].cells.push_back({20.0f + 2.0f * static_cast<float>(i), 0.0f});
    for (const Case& c : cases) {
        Random::Seed(1);
        std::string error;
        EXPECT_FALSE(SpacedPositions::DrawKeys(c.cells, {0.0f, 0.0f}, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

// The one set of three that fits is (0, 0), (0, 2) and (3, 0): the first two are exactly 2 apart,
// which is allowed.
TEST(SpacedPositions, CoinDrawsAreSpacedAndBounded) {
    const std::vector<Vector2> points = {{0, 0}, {0, 1}, {0, 2}, {3, 0}};
    Random::Seed(5);
    std::string error;
    const auto coins = SpacedPositions::DrawCoins(points, 3, error);
    ASSERT_TRUE(coins) << error;
    EXPECT_EQ(coins->size(), 3u);
    for (size_t a = 0; a < coins->size(); ++a)
        for (size_t b = 0; b < a; ++b)
            EXPECT_GE(std::hypot((*coins)[a].x - (*coins)[b].x, (*coins)[a].y - (*coins)[b].y), 2.0f);
    // (0, 1) is too close to both neighbours, so four coins can never fit.
    EXPECT_FALSE(SpacedPositions::DrawCoins(points, 4, error));
    EXPECT_NE(error.find("of 4 coin positions"), std::string::npos) << error;
    EXPECT_TRUE(SpacedPositions::DrawCoins({}, 0, error)) << "a room without coins draws nothing";
}

}  // namespace
}  // namespace tikkel
