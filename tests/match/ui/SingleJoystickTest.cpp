/*
 * Checks how an on-screen stick turns finger positions into a direction. A canvas with a drag
 * area, ring and knob is built on a headless engine, and the tests hand pointer events straight to
 * the components. The direction is read from GetInput and from the static GetInputDirection
 * callback, whose last value lands in told. Keys and pad are played by an override on Input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "match/ui/JoystickDragArea.h"
#include "match/ui/SingleJoystick.h"

namespace tikkel {
namespace {

// A 200-unit ring with its centre 300 units in from the bottom-left of a 1920 × 1080 screen.
class Joystick : public ::testing::Test {
protected:
    void SetUp() override {
        Canvas& canvas = UiFactory::CreateCanvas("Controls");
        RectTransform& area = UiFactory::CreateRect("JoystickArea", canvas.gameObject(), {900.0f, 700.0f});
        area.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        area.SetPivot({0.0f, 0.0f});
        area.SetAnchoredPosition({0.0f, 0.0f});
        Image& ring =
            UiFactory::CreatePanel("joystick", canvas.gameObject(), {200.0f, 200.0f}, Color::White());
        ringRect = ring.GetComponent<RectTransform>();
        ringRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        ringRect->SetAnchoredPosition({300.0f, 300.0f});
        knob = UiFactory::CreatePanel("knob", ring.gameObject(), {80.0f, 80.0f}, Color::White())
                   .GetComponent<RectTransform>();
        stick = ring.gameObject().AddComponent<SingleJoystick>();
        area.gameObject().AddComponent<JoystickDragArea>()->joystick = stick;
        dragArea = area.gameObject().GetComponent<JoystickDragArea>();
        canvas.UpdateLayout();
        Frames();
        // Set after the first frame, so told is still empty when a test begins and a value in it
        // proves a call.
        SingleJoystick::GetInputDirection = [this](Vector2 v) { told = v; };
    }
    // The callback is static and captures this fixture, so it must go before the fixture does; the
    // next SetUp steps a frame before setting its own.
    void TearDown() override { SingleJoystick::GetInputDirection = nullptr; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.StepHeadless();
    }
    Vector2 Centre() const {
        Vector2 screen;
        ringRect->CenterOnScreen(screen);
        return screen;
    }
    // Without a delta the ring is expected to stand still, even for a finger past its rim, so one
    // measured centre serves several drags.
    void Drag(Vector2 screen, Vector2 delta = {}) {
        PointerEventData data;
        data.position = screen;
        data.delta = delta;
        stick->OnDrag(data);
    }

    // Members are built top down and destroyed in reverse, so SDL is up before the engine and
    // outlasts it.
    SdlRuntime sdl{true};
    Engine engine;
    Input* input = engine.AddSystem(std::make_unique<Input>());
    RectTransform* ringRect = nullptr;
    RectTransform* knob = nullptr;
    SingleJoystick* stick = nullptr;
    JoystickDragArea* dragArea = nullptr;
    std::optional<Vector2> told;
};

TEST_F(Joystick, TheRingMapsToTheUnitCircleWithASmallDeadZone) {
    const Vector2 c = Centre();
    EXPECT_NEAR(c.x, 300.0f, 0.5f);
    EXPECT_NEAR(c.y, 300.0f, 0.5f);
    Drag(c + Vector2{5.0f, 0.0f});
    EXPECT_EQ(stick->GetInput(), Vector2{}) << "a resting thumb does not walk";
    // The ring's radius is 100, so this is (0.5, -1) with length 1.118. It is scaled back to
    // length 1, which leaves x at about 0.447.
    Drag(c + Vector2{50.0f, -100.0f});
    EXPECT_NEAR(stick->GetInput().x, 0.5f / std::sqrt(1.25f), 1e-3f);
    EXPECT_NEAR(stick->GetInput().Magnitude(), 1.0f, 1e-3f);
    Drag(c + Vector2{50.0f, 0.0f});
    EXPECT_NEAR(stick->GetInput().x, 0.5f, 1e-3f);
    // At full tilt the knob travels a quarter of the ring's width, 50 units, so half tilt gives
    // 25.
    EXPECT_NEAR(knob->anchoredPosition().x, 0.5f * 200.0f / 4.0f, 1e-3f);
    ASSERT_TRUE(told);
    EXPECT_NEAR(told->x, 0.5f, 1e-3f);
}

TEST_F(Joystick, AFloatingRingFollowsAFarFingerButNeverLeavesTheScreen) {
    const Vector2 c = Centre();
    Drag(c + Vector2{3000.0f, 0.0f}, {3000.0f, 0.0f});
    EXPECT_NEAR(stick->GetInput().Magnitude(), 1.0f, 1e-4f);
    EXPECT_LE(ringRect->anchoredPosition().x, 1920.0f) << "its right edge stays on screen";
    EXPECT_GT(ringRect->anchoredPosition().x, 400.0f);
    Drag({-3000.0f, 3000.0f}, {-6000.0f, 3000.0f});
    EXPECT_GE(ringRect->anchoredPosition().x, 200.0f) << "its left edge stays on screen";
    EXPECT_LE(ringRect->anchoredPosition().y, 1080.0f - 200.0f);

    const Vector2 before = ringRect->anchoredPosition();
    stick->SetPointerUp();
    EXPECT_EQ(stick->GetInput(), Vector2{});
    // Letting go must also report zero, or the listener would be left with the last direction.
    ASSERT_TRUE(told);
    EXPECT_EQ(*told, Vector2{});
    EXPECT_EQ(knob->anchoredPosition(), Vector2{});
    EXPECT_EQ(ringRect->anchoredPosition(), before) << "the ring stays where the finger left it";

    stick->joystickStaysInFixedPosition = true;
    Drag(Centre() + Vector2{900.0f, 0.0f}, {900.0f, 0.0f});
    EXPECT_EQ(ringRect->anchoredPosition(), before) << "a fixed ring never moves";
}

TEST_F(Joystick, APressInTheDragAreaBringsTheRingUnderTheFinger) {
    PointerEventData press;
    // The point lies inside the 900 by 700 drag area but well away from the ring's start at (300,
    // 300).
    press.position = {700.0f, 500.0f};
    dragArea->OnPointerDown(press);
    const Vector2 c = Centre();
    EXPECT_NEAR(c.x, 700.0f, 0.5f);
    EXPECT_NEAR(c.y, 500.0f, 0.5f);
    EXPECT_EQ(stick->GetInput(), Vector2{}) << "steering starts from the centre";
}

TEST_F(Joystick, WithNoFingerTheKeysAndPadSteerTheStick) {
    input->SetStickOverride(Vector2{0.0f, 1.0f});
    // The stick picks up the override during the engine step, so a frame has to pass first.
    Frames();
    EXPECT_EQ(stick->GetInput(), (Vector2{0.0f, 1.0f}));
    EXPECT_NEAR(knob->anchoredPosition().y, 50.0f, 1e-3f) << "the knob shows it";
    // The override is still set, so both sources compete here; 60 units left of the centre is -0.6
    // of the radius.
    Drag(Centre() + Vector2{-60.0f, 0.0f});
    EXPECT_NEAR(stick->GetInput().x, -0.6f, 1e-3f) << "a finger wins over the keys";
}

}  // namespace
}  // namespace tikkel
