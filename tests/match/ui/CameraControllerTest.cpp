/*
 * Steps a headless engine and checks where the match camera ends up: on a followed target, inside
 * the level's bounds, at a new zoom, at a given point, and around a player at the level's edge.
 * The fixture gives its tests one rig, a Camera with a CameraController2D and a CameraController
 * on the same object, and a target to follow. The last test builds a renderer, an engine and a rig
 * anew for each screen size. Both end by resetting the controller's static state while their
 * engine is still alive.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "match/build/ViewFit.h"
#include "match/ui/CameraController.h"

namespace tikkel {
namespace {

class MatchCamera : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* rig = engine.CreateGameObject("Main Camera");
        rig->AddComponent<Camera>()->orthographicSize = 5.0f;
        // With no smoothing, two frames are enough for the camera to settle, so the tests can
        // compare positions to a thousandth.
        rig->AddComponent<CameraController2D>()->smoothTime = 0.0f;
        controller = rig->AddComponent<CameraController>();
        controller->SetCameraBoundaries(CameraBounds{-20.0f, 20.0f, -10.0f, 10.0f});
        target = engine.CreateGameObject("Tikkel");
        controller->SetFollow(target);
    }
    void TearDown() override { CameraController::Reset(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.StepHeadless();
    }
    Engine engine;
    CameraController* controller = nullptr;
    GameObject* target = nullptr;
};

TEST_F(MatchCamera, FollowsItsTargetButNeverShowsOutsideTheLevel) {
    // At size 5 in a level from -10 to 10, the centre can move vertically only between -5 and 5,
    // so the targets at 9.5 and -100 press the view against an edge.
    const struct {
        Vector2 at;
    } cases[] = {{{3.0f, -2.0f}}, {{100.0f, 0.0f}}, {{-100.0f, -100.0f}}, {{19.0f, 9.5f}}};
    for (const auto& c : cases) {
        target->transform().SetPosition(c.at);
        Frames(2);
        EXPECT_LE(controller->CurrentMaxPosXWithScreen(), 20.0f + 1e-3f);
        EXPECT_GE(controller->CurrentMinPosXWithScreen(), -20.0f - 1e-3f);
        EXPECT_LE(controller->CurrentMaxPosYWithScreen(), 10.0f + 1e-3f);
        EXPECT_GE(controller->CurrentMinPosYWithScreen(), -10.0f - 1e-3f);
    }
    // A target well inside the level comes last: the camera must come back from the edge and stand
    // exactly on it.
    target->transform().SetPosition({3.0f, -2.0f});
    Frames(2);
    EXPECT_NEAR(controller->CurrentCamPos().x, 3.0f, 1e-3f);
    EXPECT_NEAR(controller->CurrentCamPos().y, -2.0f, 1e-3f);
}

TEST_F(MatchCamera, ASmoothSizeChangeTakesAsLongWhateverSpeedIsAsked) {
    for (float speed : {0.5f, 50.0f}) {
        // Sets the starting size back for the second speed. From 5 to 7.5 is 2.5 units, which
        // takes 0.5 s at 5 units a second: 27 frames fall short and 33 are enough.
        controller->ChangeSizeCamera(5.0f);
        controller->ChangeSizeCameraSmooth(7.5f, speed);
        Frames(27);  // 0.45 s at 5 units a second: not there yet
        EXPECT_LT(controller->CurrentOrthoSizeCam(), 7.5f) << speed;
        Frames(6);
        EXPECT_FLOAT_EQ(controller->CurrentOrthoSizeCam(), 7.5f) << speed;
    }
}

TEST_F(MatchCamera, AMoveToAPointCallsBackWhenItArrives) {
    // The target is let go first, so that only the move decides where the camera goes.
    controller->ClearFollow();
    bool arrived = false;
    controller->MoveCameraToPos({10.0f, 4.0f}, 10.0f, 0.0f, Ease::InOutQuad, [&] { arrived = true; });
    // From the origin the way is about 10.8 units, some 65 frames at 10 units a second: 30 frames
    // are too few, 75 in all are enough.
    Frames(30);
    EXPECT_FALSE(arrived);
    Frames(45);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(controller->CurrentCamPos().x, 10.0f, 1e-3f);
}

// The match rig on a 60 by 100 level, the player standing where a race starts: near its bottom edge.
TEST(MatchCameraOnScreens, ThePlayerAtTheLevelsEdgeStandsAboveTheStickAndWideScreensStayInside) {
    const struct {
        int width, height;
        float lowestShare;  // of the screen's height below the player, at least
        bool viewInside;    // the whole view within the level's edges and their margin
    } screens[] = {{1920, 1080, 0.2f, true}, {1024, 768, 0.2f, true}, {720, 1560, 0.35f, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        auto render = RenderSystem::CreateHeadless(screen.width, screen.height);
        ASSERT_TRUE(render);
        Engine engine;
        GameObject* rig = engine.CreateGameObject("CameraController");
        Camera* camera = rig->AddComponent<Camera>();
        camera->orthographicSize = 8.5f;
        rig->AddComponent<ViewFit>()->halfHeight = 8.5f;
        rig->AddComponent<CameraController2D>()->smoothTime = 0.0f;
        CameraController* controller = rig->AddComponent<CameraController>();
        // Centre and size, not corners: the level spans -30 to 30 across and 0 to 100 upward. The
        // checks below allow one unit beyond each edge.
        controller->SetBounds({0.0f, 50.0f}, {60.0f, 100.0f});
        GameObject* player = engine.CreateGameObject("Tikkel");
        player->transform().SetPosition({0.0f, 3.0f});
        controller->SetFollow(player);
        for (int i = 0; i < 3; ++i) engine.StepHeadless();

        const Rect view = camera->View().WorldBounds();
        // In a view 17 units high, a share of 0.2 puts the bottom at -0.4 or lower, still within
        // the margin of one. A share of 0.35 puts it at -2.95 or lower, which is why the upright
        // screen is not held to the vertical edges.
        EXPECT_GE((3.0f - view.y) / view.height, screen.lowestShare);
        if (screen.viewInside) {
            EXPECT_GE(view.y, -1.0f - 1e-3f);
            EXPECT_LE(view.yMax(), 101.0f + 1e-3f);
        }
        EXPECT_GE(view.x, -31.0f - 1e-3f);
        EXPECT_LE(view.xMax(), 31.0f + 1e-3f);
        CameraController::Reset();
    }
}

}  // namespace
}  // namespace tikkel
