/*
 * Tests how CameraController2D moves a camera and how CameraBounds limits it. CameraRig sets up an
 * engine with one camera and its controller; a test gives the controller targets, a move, a shake
 * or a size change, runs a number of frames and reads the view back. Frame counts stand for time
 * at 60 frames per second, so 30 frames are half a second. Bounds are also tested directly,
 * without an engine.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace tikkel {
namespace {

// A new engine and camera for each use, so no targets or moves are left over from another test.
struct CameraRig {
    Engine engine;
    Camera* camera = nullptr;
    CameraController2D* controller = nullptr;
    CameraRig() {
        GameObject* o = engine.CreateGameObject("Main Camera");
        camera = o->AddComponent<Camera>();
        camera->orthographicSize = 8.5f;
        controller = o->AddComponent<CameraController2D>();
        // Without smoothing the view reaches its target in one frame, which the tests that call
        // Run(1) and expect exact positions need. Tests of smooth motion set their own time.
        controller->smoothTime = 0.0f;
    }
    GameObject* Target(Vector2 at) {
        GameObject* t = engine.CreateGameObject("Target");
        t->transform().SetPosition(at);
        return t;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.StepHeadless();
    }
};

TEST(CameraController2D, KeepsTheWholeViewInsideTheLevelAtAnyAspect) {
    const struct { int width, height; } outputs[] = {{1024, 768}, {1920, 1080}, {2560, 1080}, {1080, 2340}};
    for (const auto& out : outputs) {
        // The output size decides the view's aspect. The renderer is declared before the rig, so
        // it lives longer than the rig does.
        auto render = RenderSystem::CreateHeadless(out.width, out.height);
        ASSERT_TRUE(render);
        CameraRig rig;
        rig.controller->bounds = CameraBounds{-40.0f, 40.0f, -25.0f, 25.0f};
        rig.controller->smoothTime = 0.1f;
        // The targets lie beyond two opposite corners, beyond the right edge only, and in the
        // middle of the level.
        for (const Vector2 corner :
             {Vector2{100, 100}, Vector2{-100, -100}, Vector2{100, -3}, Vector2{0, 0}}) {
            rig.controller->SetFollow(rig.Target(corner));
            // 90 frames are 1.5 s, fifteen times the smoothing time, so the view has had time to
            // press against the edge.
            rig.Run(90);
            const Rect view = rig.camera->View().WorldBounds();
            SCOPED_TRACE(testing::Message()
                         << out.width << "x" << out.height << " towards " << corner.x << "," << corner.y);
            EXPECT_GE(view.x, -40.0f - 1e-3f);
            EXPECT_LE(view.xMax(), 40.0f + 1e-3f);
            EXPECT_GE(view.y, -25.0f - 1e-3f);
            EXPECT_LE(view.yMax(), 25.0f + 1e-3f);
        }
    }
}

TEST(CameraBounds, AViewWiderThanTheLevelIsCentredOnIt) {
    const CameraBounds narrow{0.0f, 10.0f, 0.0f, 100.0f};
    // The half width is 8.5 × 16/9 ≈ 15.1, more than the 10-unit level can hold, so x becomes the
    // middle, 5. The height fits, so y is held at 100 − 8.5 = 91.5.
    const Vector2 c = narrow.Clamp({50.0f, 95.0f}, 8.5f, 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(c.x, 5.0f);
    EXPECT_FLOAT_EQ(c.y, 91.5f);
    CameraBounds tall = narrow;
    tall.keptHalfHeight = 5.0f;  // a view widened upright may reach 3.5 past the top
    // The top limit is now worked out from the kept half height, 100 − 5 = 95, instead of the
    // view's own 8.5.
    EXPECT_FLOAT_EQ(tall.Clamp({5.0f, 99.0f}, 8.5f, 0.5f).y, 95.0f);
    CameraBounds off = narrow;
    off.enabled = false;
    EXPECT_EQ(off.Clamp({50.0f, 90.0f}, 8.5f, 1.0f), Vector2(50.0f, 90.0f));
}

TEST(CameraController2D, FollowsTheWeightedCentreOfItsTargets) {
    CameraRig rig;
    GameObject* a = rig.Target({0.0f, 0.0f});
    GameObject* b = rig.Target({10.0f, 4.0f});
    rig.controller->AddTarget(a);
    // With a's default weight of 1, x is (0 × 1 + 10 × 3) / 4 = 7.5. A vertical weight of 0 keeps
    // b's y of 4 out of the average.
    rig.controller->AddTarget(b, 3.0f, 0.0f);  // pulls on x only
    rig.Run(1);
    EXPECT_NEAR(rig.controller->viewCenter().x, 7.5f, 1e-4f);
    EXPECT_NEAR(rig.controller->viewCenter().y, 0.0f, 1e-4f);
    // With this off, a's move to y = 6 must leave the view where it is.
    rig.controller->followVertical = false;
    a->transform().SetPosition({0.0f, 6.0f});
    rig.Run(1);
    EXPECT_NEAR(rig.controller->viewCenter().y, 0.0f, 1e-4f);
    // A destroyed target drops out of the average.
    rig.engine.Destroy(b);
    rig.Run(2);
    EXPECT_NEAR(rig.controller->viewCenter().x, 0.0f, 1e-4f);
}

TEST(CameraController2D, SmoothFollowApproachesWithoutOvershoot) {
    CameraRig rig;
    rig.controller->smoothTime = 0.2f;
    rig.controller->SetFollow(rig.Target({10.0f, 0.0f}));
    float last = 0.0f;
    for (int i = 0; i < 120; ++i) {
        rig.Run(1);
        const float x = rig.controller->viewCenter().x;
        // The view may neither step back nor pass the target, apart from rounding.
        EXPECT_GE(x, last - 1e-5f);
        EXPECT_LE(x, 10.0f + 1e-4f);
        last = x;
    }
    EXPECT_NEAR(last, 10.0f, 0.01f);
}

TEST(CameraController2D, ShakesByPresetAndSettlesBack) {
    CameraRig rig;
    rig.controller->shakePresets = {{"small", 0.3f, 0.25f, 20.0f}, {"big", 1.0f, 0.5f, 12.0f}};
    // Presets are counted from 0, so 2 is just past the end and 1 is "big". An unknown index or
    // name is refused.
    EXPECT_FALSE(rig.controller->Shake(2));
    EXPECT_FALSE(rig.controller->Shake("huge"));
    ASSERT_TRUE(rig.controller->Shake(1));
    float largest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        rig.Run(1);
        // The controller follows nothing and the camera rests at the origin, so its distance from
        // there is the shake itself.
        largest = std::max(largest, rig.camera->transform().position().Magnitude());
    }
    EXPECT_GT(largest, 0.2f);
    // The preset's strength of 1.0 holds for each axis. With both at their peak the offset is √2 ≈
    // 1.42.
    EXPECT_LE(largest, 1.0f * 1.42f);
    // 40 frames in all are 0.67 s, past the preset's 0.5 s. The camera must then be exactly at the
    // origin, with no offset left behind.
    rig.Run(20);
    EXPECT_FALSE(rig.controller->shaking());
    EXPECT_EQ(rig.camera->transform().position(), Vector2());
    // This switch is static and so shared by all controllers. It is turned back on straight after
    // the call, or later tests in the same process would lose their shakes.
    CameraController2D::shakesEnabled = false;
    rig.controller->Shake("big");
    CameraController2D::shakesEnabled = true;
    EXPECT_FALSE(rig.controller->shaking());
}

TEST(CameraController2D, MovesToAPointAtItsSpeedWithTheEase) {
    CameraRig rig;
    int done = 0;
    // 6 units at 10 units per second: 0.6 s, with an ease that stays put until the end.
    rig.controller->MoveTo(
        {6.0f, 0.0f}, 10.0f, [](float t) { return t < 1.0f ? 0.0f : 1.0f; }, 0.0f, [&] { ++done; });
    // After 30 frames, 0.5 s, the move is still under way. The 7 more bring it to about 0.62 s,
    // past its end, where the callback must have run exactly once.
    rig.Run(30);
    EXPECT_FLOAT_EQ(rig.controller->viewCenter().x, 0.0f);
    rig.Run(7);
    EXPECT_FLOAT_EQ(rig.controller->viewCenter().x, 6.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rig.controller->moving());
    // A named ease from the tween library: in-out curves pass the middle at the halfway time.
    rig.controller->MoveTo({16.0f, 0.0f}, 10.0f, Ease::InOutQuad);
    // From 6 to 16 at 10 units per second takes 1 s, so 30 frames are half the time and the view
    // should be near 11.
    rig.Run(30);
    EXPECT_NEAR(rig.controller->viewCenter().x, 11.0f, 0.05f);
    rig.Run(31);
    EXPECT_FLOAT_EQ(rig.controller->viewCenter().x, 16.0f);
    // Following stays off after the move.
    rig.controller->SetFollow(rig.Target({-5.0f, 0.0f}));
    rig.Run(5);
    EXPECT_FLOAT_EQ(rig.controller->viewCenter().x, 16.0f);
}

TEST(CameraController2D, ChangesItsSizeAtARate) {
    CameraRig rig;
    rig.controller->ChangeOrthographicSize(10.5f, 5.0f);  // 2 units at 5 per second: 0.4 s
    rig.Run(12);
    // 12 frames are 0.2 s, so the size has grown by 1 to 9.5.
    EXPECT_NEAR(rig.camera->orthographicSize, 8.5f + 5.0f * 12.0f / 60.0f, 1e-3f);
    // 32 frames pass the 0.4 s the change takes, and the size must stop at 10.5 instead of growing
    // on.
    rig.Run(20);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 10.5f);
    // Sets the size at once, with no frame in between.
    rig.controller->SetOrthographicSize(4.0f);
    EXPECT_FLOAT_EQ(rig.controller->orthographicSize(), 4.0f);
}

}  // namespace
}  // namespace tikkel
