/*
 * Checks the triangle meshes built for partly filled and nine-sliced images, by comparing covered
 * area, extreme positions and texture coordinates with values worked out from one shared
 * rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/ImageMesh.h"

namespace tikkel {
namespace {

// Centred on the origin with an area of 5000, so the sign of a coordinate tells which half a
// vertex is in.
constexpr Rect kRect{-50.0f, -25.0f, 100.0f, 50.0f};

TEST(ImageFill, RadialCoversItsShareOfTheRectangle) {
    struct Case {
        float amount;
        float share;
    };
    // At multiples of a quarter, symmetry makes the covered share equal the amount from whichever
    // edge the sweep starts, even though the rectangle is not square.
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{0.75f, 0.75f}, Case{1.0f, 1.0f}}) {
        SCOPED_TRACE(c.amount);
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false}) {
                const auto mesh = ImageMesh::Filled(kRect, FillMethod::Radial360, origin, c.amount, clockwise,
                                                    Color::White());
                // A quarter turn from an edge's middle to the next edge's middle covers a quarter.
                EXPECT_NEAR(ImageMesh::Area(mesh), c.share * 5000.0f, 1.0f) << origin << clockwise;
            }
    }
}

TEST(ImageFill, RadialQuarterFromTheTopClockwiseIsTheTopRightQuarter) {
    const auto mesh = ImageMesh::Filled(kRect, FillMethod::Radial360, static_cast<int>(RadialOrigin::Top),
                                        0.25f, true, Color::White());
    for (const MeshVertex& v : mesh) {
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_GE(v.position.y, -1e-4f);
    }
    // Texture coordinates follow the positions (v runs down the image).
    for (const MeshVertex& v : mesh) {
        // For example, the top-right corner (50, 25) maps to (1, 0) and the centre to (0.5, 0.5).
        EXPECT_NEAR(v.uv.x, (v.position.x - kRect.x) / kRect.width, 1e-5f);
        EXPECT_NEAR(v.uv.y, 1.0f - (v.position.y - kRect.y) / kRect.height, 1e-5f);
    }
}

TEST(ImageFill, StraightFillsGrowFromTheirOrigin) {
    const auto right = ImageMesh::Filled(kRect, FillMethod::Horizontal, static_cast<int>(FillOrigin::Right),
                                         0.3f, true, Color::White());
    float minX = 1e9f;
    for (const MeshVertex& v : right) minX = std::min(minX, v.position.x);
    // 30% of the width is 30 units, so a fill from the right edge at 50 reaches back to 20 and
    // covers 30 × 50 = 1500.
    EXPECT_NEAR(minX, 20.0f, 1e-4f);
    EXPECT_NEAR(ImageMesh::Area(right), 1500.0f, 1e-2f);

    const auto bottom = ImageMesh::Filled(kRect, FillMethod::Vertical, static_cast<int>(FillOrigin::Bottom),
                                          0.5f, true, Color::White());
    float maxY = -1e9f;
    for (const MeshVertex& v : bottom) maxY = std::max(maxY, v.position.y);
    // Half the height of 50, upwards from -25, ends at 0.
    EXPECT_NEAR(maxY, 0.0f, 1e-4f);
    // An amount of zero yields no vertices at all, not flat triangles.
    EXPECT_TRUE(ImageMesh::Filled(kRect, FillMethod::Vertical, 0, 0.0f, true, Color::White()).empty());
}

TEST(ImageSlice, CornersKeepTheirSizeAndTheWholeIsCovered) {
    const SliceBorder border{10.0f, 10.0f, 10.0f, 10.0f};
    const auto mesh = ImageMesh::Sliced(kRect, border, {0.25f, 0.25f, 0.25f, 0.25f}, Color::White());
    // Nine pieces of two triangles each, with no vertices shared between triangles.
    EXPECT_EQ(mesh.size(), 9u * 6u);
    EXPECT_NEAR(ImageMesh::Area(mesh), 5000.0f, 1e-2f);
    // The first piece is the bottom-left corner: 10 × 10 showing the image's corner quarter.
    EXPECT_EQ(mesh[1].position, (Vector2{-50.0f, -15.0f}));
    // The vertex is 10 above the bottom edge, where the 0.25 border ends; v runs downwards, so
    // that is 1 - 0.25 = 0.75. These checks also depend on the vertex order.
    EXPECT_EQ(mesh[1].uv, (Vector2{0.0f, 0.75f}));
}

}  // namespace
}  // namespace tikkel
