#include <gtest/gtest.h>

#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "match/ui/CameraController.h"

namespace tikkel {
namespace {

class MatchCamera : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* rig = engine.CreateGameObject("Main Camera");
        rig->AddComponent<Camera>()->orthographicSize = 5.0f;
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
    target->transform().SetPosition({3.0f, -2.0f});
    Frames(2);
    EXPECT_NEAR(controller->CurrentCamPos().x, 3.0f, 1e-3f);
    EXPECT_NEAR(controller->CurrentCamPos().y, -2.0f, 1e-3f);
}

TEST_F(MatchCamera, ASmoothSizeChangeTakesAsLongWhateverSpeedIsAsked) {
    for (float speed : {0.5f, 50.0f}) {
        controller->ChangeSizeCamera(5.0f);
        controller->ChangeSizeCameraSmooth(7.5f, speed);
        Frames(27);  // 0.45 s at 5 units a second: not there yet
        EXPECT_LT(controller->CurrentOrthoSizeCam(), 7.5f) << speed;
        Frames(6);
        EXPECT_FLOAT_EQ(controller->CurrentOrthoSizeCam(), 7.5f) << speed;
    }
}

TEST_F(MatchCamera, AMoveToAPointCallsBackWhenItArrives) {
    controller->ClearFollow();
    bool arrived = false;
    controller->MoveCameraToPos({10.0f, 4.0f}, 10.0f, 0.0f, Ease::InOutQuad, [&] { arrived = true; });
    Frames(30);
    EXPECT_FALSE(arrived);
    Frames(45);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(controller->CurrentCamPos().x, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace tikkel
