#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "match/ui/GoalPointerLayout.h"

namespace tikkel {
namespace {

constexpr Rect kFrame{100, 100, 1000, 500};  // the edge the pointers stand on
constexpr float kRadius = 40.0f;

bool OnEdge(Vector2 p) {
    const bool x = std::fabs(p.x - kFrame.x) < 0.5f || std::fabs(p.x - kFrame.xMax()) < 0.5f;
    const bool y = std::fabs(p.y - kFrame.y) < 0.5f || std::fabs(p.y - kFrame.yMax()) < 0.5f;
    return x || y;
}

// Pointers wanting the same place fan out along the edge, each clear of the others.
TEST(GoalPointerLayout, PointersAtOnePlaceFanOutAlongTheEdge) {
    const Vector2 spot{600, 600};
    const auto placed = GoalPointerLayout::Spread({spot, spot, {610, 600}}, kFrame, kRadius, {});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], spot) << "the first keeps its place";
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(OnEdge(placed[i])) << i;
        EXPECT_LT(Vector2::Distance(placed[i], spot), 6 * kRadius) << "nearby, not across the screen";
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_GE(Vector2::Distance(placed[i], placed[j]), 2 * kRadius - 0.01f) << i << " " << j;
    }
}

// A pointer that would sit on a HUD control (the stick, a button, a panel) moves to the nearest clear
// place on the edge.
TEST(GoalPointerLayout, APointerLeavesTheHudsControlsClear) {
    const Rect stick{60, 60, 300, 300};
    const auto placed = GoalPointerLayout::Spread({{100, 200}}, kFrame, kRadius, {stick});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(OnEdge(placed[0]));
    const float nx = std::clamp(placed[0].x, stick.x, stick.xMax());
    const float ny = std::clamp(placed[0].y, stick.y, stick.yMax());
    EXPECT_GE(std::hypot(placed[0].x - nx, placed[0].y - ny), kRadius - 0.01f);
    EXPECT_LT(Vector2::Distance(placed[0], {100, 200}), 300.0f);
}

}  // namespace
}  // namespace tikkel
