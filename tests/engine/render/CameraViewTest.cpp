/*
 * Checks that CameraView maps world positions to output pixels and back, over several output
 * shapes and camera centres. Each case builds a view, tests where the centre and edges of the
 * visible area land, sends pixels to the world and back, and compares the reported world bounds
 * with the same half extents.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"

namespace tikkel {
namespace {

struct ViewCase {
    Vector2 output;
    float size;
    Vector2 center;
};

class CameraViewSizes : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CameraViewSizes, MapsTheViewEdgesAndRoundTrips) {
    const ViewCase c = GetParam();
    const CameraView view{c.center, c.size, c.output};
    // Orthographic size is half the view height: the top edge is `size` above the centre.
    EXPECT_NEAR(view.WorldToScreen(c.center).x, c.output.x * 0.5f, 1e-3f);
    EXPECT_NEAR(view.WorldToScreen(c.center).y, c.output.y * 0.5f, 1e-3f);
    EXPECT_NEAR(view.WorldToScreen(c.center + Vector2{0, c.size}).y, 0.0f, 1e-3f);
    EXPECT_NEAR(view.WorldToScreen(c.center - Vector2{0, c.size}).y, c.output.y, 1e-3f);
    // The width follows from the output's aspect ratio: size 8.5 on 1280×720 gives 8.5 * 1280 /
    // 720, about 15.11 units each side.
    const float halfWidth = c.size * c.output.x / c.output.y;
    EXPECT_NEAR(view.WorldToScreen(c.center + Vector2{halfWidth, 0}).x, c.output.x, 1e-2f);
    // World y up is screen y down.
    EXPECT_LT(view.WorldToScreen(c.center + Vector2{0, 1}).y, view.WorldToScreen(c.center).y);
    // On the 64×64 output, (17, 250) lies below the screen, so the mapping must not clamp.
    for (const Vector2 screen : {Vector2{0, 0}, Vector2{17, 250}, c.output}) {
        const Vector2 back = view.WorldToScreen(view.ScreenToWorld(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
    }
    const Rect bounds = view.WorldBounds();
    EXPECT_NEAR(bounds.height, 2 * c.size, 1e-4f);
    EXPECT_NEAR(bounds.width, 2 * halfWidth, 1e-3f);
}

// Wide, tall and square outputs with centres off the origin expose swapped axes or a forgotten
// centre offset.
INSTANTIATE_TEST_SUITE_P(Outputs, CameraViewSizes,
                         ::testing::Values(ViewCase{{1280, 720}, 8.5f, {0, 0}},
                                           ViewCase{{1024, 768}, 8.5f, {30, -12}},
                                           ViewCase{{720, 1280}, 5.0f, {-4.5f, 2.25f}},
                                           ViewCase{{64, 64}, 1.0f, {0.5f, 0.5f}}));

}  // namespace
}  // namespace tikkel
