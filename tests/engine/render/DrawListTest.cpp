/*
 * Checks the order in which DrawList sorts its commands, and the points and triangles that
 * ShapeGeometry produces for rounded outlines, rings and polylines. Nothing is drawn: the tests
 * read the resulting lists directly.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeGeometry.h"

namespace tikkel {
namespace {

// Commands carry their submission index in the rect's x so the sorted order can be read back.
TEST(DrawList, SortsByLayerThenOrderAndKeepsSubmissionOrderForTies) {
    // Each pair is layer, then order. Entry 4, {-2, 100}, comes first because its layer is lowest,
    // whatever its order; entries 1 and 5 are equal and must stay in that sequence, as must 0 and
    // 3.
    const SortKey submitted[] = {{1, 0}, {0, 5}, {0, -3}, {1, 0}, {-2, 100}, {0, 5}, {1, -1}};
    DrawList list;
    for (size_t i = 0; i < std::size(submitted); ++i)
        list.FillRect(submitted[i], {static_cast<float>(i), 0, 1, 1}, Color::White());
    list.Sort();
    std::vector<int> order;
    for (const DrawCommand& c : list.commands())
        order.push_back(static_cast<int>(std::get<RectDraw>(c.shape).rect.x));
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 5, 6, 0, 3}));
}

TEST(ShapeGeometry, RoundedOutlineStaysInsideItsRectAndTouchesEverySide) {
    const Rect rect{10, 20, 100, 40};
    // A radius of 20 is half the rect's height, and 500 is larger than the rect, yet the outline
    // must still end exactly at the sides.
    for (const float radius : {0.0f, 8.0f, 20.0f, 500.0f}) {
        const auto points = ShapeGeometry::RoundedOutline(rect, radius, 6);
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const Vector2& p : points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        SCOPED_TRACE(radius);
        EXPECT_NEAR(left, rect.x, 1e-3f);
        EXPECT_NEAR(right, rect.xMax(), 1e-3f);
        EXPECT_NEAR(top, rect.y, 1e-3f);
        EXPECT_NEAR(bottom, rect.yMax(), 1e-3f);
    }
}

TEST(ShapeGeometry, RingAndPolylineMakeWholeTriangles) {
    MeshDraw mesh;
    ShapeGeometry::AppendRoundedRing(mesh, {0, 0, 50, 30}, 10, 4, Color::White());
    ShapeGeometry::AppendPolyline(mesh, {{0, 0}, {10, 0}, {10, 10}}, 6, true, Color::White());
    // An empty index list would pass both checks below without testing anything.
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (int index : mesh.indices) EXPECT_LT(static_cast<size_t>(index), mesh.vertices.size());
}

}  // namespace
}  // namespace tikkel
