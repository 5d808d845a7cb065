/*
 * Feeds keys, pointers, pad buttons and raw SDL events into the input system and checks what the
 * game reads back, frame by frame. Injected input shows at once, before a step; stepping the
 * engine ends the frame, which clears the one-frame states (down, up, pressed) and leaves held
 * ones. Other tests send events through SDL's own queue, or run JSON scripts whose steps press
 * keys and push the stick.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/SdlRuntime.h"
#include "tests/support/KeyTap.h"

namespace tikkel {
namespace {

class InputFixture : public ::testing::Test {
protected:
    // The step kinds are registered first, so that scripts parsed by the tests can use key and
    // stick steps.
    void SetUp() override {
        ScriptRunner::RegisterBuiltInSteps();
        Input::RegisterScriptSteps();
        // The engine takes ownership; input is a plain pointer, good as long as the engine lives.
        input = engine.AddSystem(std::make_unique<Input>());
    }
    // Runs a script to its end; returns the frames it took.
    int RunScript(const std::string& json, const std::function<void()>& everyFrame) {
        std::string error;
        auto runner = ScriptRunner::FromJson(json, error);
        EXPECT_TRUE(runner) << error;
        const ScriptRunner* script = engine.AddSystem(std::move(runner));
        int frames = 0;
        // The cap of 1000 frames, about 16.7 s at 60 frames a second, stops a script that never
        // finishes from hanging the test.
        while (!script->finished() && frames < 1000) {
            engine.StepHeadless();
            everyFrame();
            ++frames;
        }
        return frames;
    }

    // Declared before the engine, so it is built first and destroyed last, after the systems that
    // use SDL.
    SdlRuntime sdl{true};
    Engine engine;
    Input* input = nullptr;
};

TEST_F(InputFixture, InjectedKeyIsDownForOneFrameHeldUntilReleasedThenUp) {
    input->InjectKey("space", true);
    EXPECT_TRUE(input->GetKeyDown("space"));
    EXPECT_TRUE(input->confirmPressed());
    engine.StepHeadless();
    EXPECT_FALSE(input->GetKeyDown("space"));
    EXPECT_TRUE(input->GetKey("space"));
    input->InjectKey("space", false);
    EXPECT_TRUE(input->GetKeyUp("space"));
    EXPECT_FALSE(input->GetKey("space"));
    engine.StepHeadless();
    EXPECT_FALSE(input->GetKeyUp("space"));
    // An unknown name gives 0, which is SDL_SCANCODE_UNKNOWN.
    EXPECT_EQ(Input::ScancodeFor("no such key"), 0);
}

TEST_F(InputFixture, ArrowsAndWasdFeedOneStickInsideTheUnitCircle) {
    // Up is positive y. Opposite keys cancel, and a diagonal is scaled from (1, 1) to length 1,
    // giving 1 / sqrt(2) = 0.7071 on each axis. In the last case s and down count once: added up,
    // they would give (-1, -2) and a steeper stick.
    const struct {
        std::vector<const char*> keys;
        Vector2 expected;
    } cases[] = {
        {{}, {0, 0}},
        {{"right"}, {1, 0}},
        {{"a"}, {-1, 0}},
        {{"w"}, {0, 1}},
        {{"down"}, {0, -1}},
        {{"left", "d"}, {0, 0}},
        {{"up", "right"}, {0.7071f, 0.7071f}},
        {{"s", "a", "down"}, {-0.7071f, -0.7071f}},
    };
    for (const auto& c : cases) {
        for (const char* key : c.keys) input->InjectKey(key, true);
        EXPECT_NEAR(input->stick().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(input->stick().y, c.expected.y, 1e-3f);
        for (const char* key : c.keys) input->InjectKey(key, false);
        engine.StepHeadless();  // a key let go in the frame it went down is held to the frame's end
    }
    input->InjectKey("left", true);
    input->SetStickOverride(Vector2{0, 3});
    EXPECT_EQ(input->stick(), (Vector2{0, 1})) << "an override wins and is clamped";
    // Left was held all along, so dropping the override brings the keys' value back.
    input->SetStickOverride(std::nullopt);
    EXPECT_EQ(input->stick(), (Vector2{-1, 0}));
}

// What a player does with a quick tap: the key goes down and up between two frames, so both events
// arrive in one read. The tap must count as held for that frame, for everything that reads held keys.
TEST_F(InputFixture, AKeyTappedWithinOneFrameIsHeldForThatFrameAndUpTheNext) {
    // Each case pairs a key with the higher-level query that must agree with it, since a stick or
    // back button that read the raw key state would miss the tap.
    const struct {
        const char* name;
        SDL_Scancode code;
        std::function<bool(const Input&)> seen;
    } cases[] = {
        {"left", SDL_SCANCODE_LEFT,
         [](const Input& in) {
             return in.stick() == Vector2{-1, 0};
         }},
        {"w", SDL_SCANCODE_W,
         [](const Input& in) {
             return in.stick() == Vector2{0, 1};
         }},
        {"escape", SDL_SCANCODE_ESCAPE, [](const Input& in) { return in.backHeld() && in.backPressed(); }},
        {"space", SDL_SCANCODE_SPACE, [](const Input& in) { return in.confirmPressed(); }},
    };
    for (const auto& c : cases) {
        test::PushKeyTap(c.code);
        // This one step reads both the down and the up event; the release is put off and reported
        // by the next step.
        engine.StepHeadless();
        EXPECT_TRUE(input->GetKey(c.name) && input->GetKeyDown(c.name)) << c.name;
        EXPECT_FALSE(input->GetKeyUp(c.name)) << c.name;
        EXPECT_TRUE(c.seen(*input)) << c.name;
        engine.StepHeadless();
        EXPECT_FALSE(input->GetKey(c.name) || input->GetKeyDown(c.name)) << c.name;
        EXPECT_TRUE(input->GetKeyUp(c.name)) << c.name;
        EXPECT_FALSE(c.seen(*input)) << c.name;
    }
    // Down, up and down again within a frame: still held after the frame.
    input->InjectKey("right", true);
    input->InjectKey("right", false);
    // The second press must win over the release still waiting, or the next frame would report the
    // key up.
    input->InjectKey("right", true);
    engine.StepHeadless();
    EXPECT_TRUE(input->GetKey("right"));
    EXPECT_FALSE(input->GetKeyUp("right"));
    // Pad buttons queue the same way.
    input->InjectGamepadButton(SDL_CONTROLLER_BUTTON_B, true);
    input->InjectGamepadButton(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_TRUE(input->backHeld());
    engine.StepHeadless();
    EXPECT_FALSE(input->backHeld());
}

TEST_F(InputFixture, KeyStepHoldsTheKeyForItsTime) {
    int heldFrames = 0, backs = 0;
    RunScript(R"([{"key": "escape", "hold": 0.5}])", [&] {
        // A bool adds 0 or 1, so these are frame counts: 0.5 s at 60 frames a second is 30 held
        // frames, while backPressed is true only on the frame the key goes down.
        heldFrames += input->GetKey("escape");
        backs += input->backPressed();
    });
    EXPECT_NEAR(heldFrames, 30, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(input->GetKey("escape"));

    std::string error;
    EXPECT_FALSE(ScriptRunner::FromJson(R"([{"key": "nope"}])", error));
    EXPECT_NE(error.find("key name"), std::string::npos) << error;
}

TEST_F(InputFixture, StickStepOverridesTheStickForItsTime) {
    double pushedFor = 0;
    RunScript(R"([{"stick": [1, 0], "for": 2.0}])", [&] {
        if (input->stick() == Vector2{1, 0}) pushedFor += Time::unscaledDeltaTime();
    });
    // The allowance is one and a half frames, 0.025 s, as the push starts and ends on frame
    // borders.
    EXPECT_NEAR(pushedFor, 2.0, 1.5 / 60);
    EXPECT_EQ(input->stick(), Vector2{});
    std::string error;
    EXPECT_FALSE(ScriptRunner::FromJson(R"([{"stick": [1]}])", error));
}

TEST_F(InputFixture, PointersReportDownHeldUpPerId) {
    input->InjectPointer(Pointer::kMouse, {100, 50}, true);
    input->InjectPointer(2, {300, 200}, true);
    ASSERT_NE(input->GetPointer(2), nullptr);
    EXPECT_TRUE(input->GetPointer(2)->down);
    EXPECT_TRUE(input->GetPointer(Pointer::kMouse)->down);
    engine.StepHeadless();
    // Pressing an id that is already down counts as a move: position follows, while pressPosition
    // keeps where the finger first landed.
    input->InjectPointer(2, {320, 210}, true);
    EXPECT_FALSE(input->GetPointer(2)->down);
    EXPECT_TRUE(input->GetPointer(2)->held);
    EXPECT_EQ(input->GetPointer(2)->position, (Vector2{320, 210}));
    EXPECT_EQ(input->GetPointer(2)->pressPosition, (Vector2{300, 200}));
    input->InjectPointer(2, {320, 210}, false);
    // The lifted pointer stays readable for the rest of this frame, so that the game can see up.
    EXPECT_TRUE(input->GetPointer(2)->up);
    engine.StepHeadless();
    EXPECT_EQ(input->GetPointer(2), nullptr) << "a lifted finger is gone the next frame";
    ASSERT_NE(input->GetPointer(Pointer::kMouse), nullptr);
    EXPECT_TRUE(input->GetPointer(Pointer::kMouse)->held);
}

TEST_F(InputFixture, EventsReachTheGameUnlessAHookTakesThem) {
    auto key = [](SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        return e;
    };
    // A hook that returns true takes the event, so it never reaches the key state; here only the
    // press of Q is taken.
    const int hook = input->AddEventHook(
        [](const SDL_Event& e) { return e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_Q; });
    input->HandleEvent(key(SDL_SCANCODE_Q, true));
    input->HandleEvent(key(SDL_SCANCODE_E, true));
    EXPECT_FALSE(input->GetKey("q"));
    EXPECT_TRUE(input->GetKey("e"));
    input->RemoveEventHook(hook);
    input->HandleEvent(key(SDL_SCANCODE_Q, true));
    EXPECT_TRUE(input->GetKey("q"));
}

TEST_F(InputFixture, GamepadButtonsConfirmAndGoBack) {
    input->InjectGamepadButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(input->confirmPressed());
    input->InjectGamepadButton(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(input->backPressed());
    input->InjectGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(input->stick(), (Vector2{-1, 0}));
    engine.StepHeadless();
    // A is still held, but confirm counts only on the frame of the press.
    EXPECT_FALSE(input->confirmPressed());
}

// The window's own keys and focus, on SDL's dummy video driver.
TEST_F(InputFixture, WindowKeysNeverReachTheGameAndFocusLossPauses) {
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    if (!window) GTEST_SKIP() << "no window on this video driver: " << SDL_GetError();
    AudioSystem* audio = engine.AddSystem(std::make_unique<AudioSystem>());
    engine.AddSystem(std::make_unique<GameWindow>(window, *input));
    auto event = [&](Uint32 type, SDL_Scancode code, Uint16 mod) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        input->HandleEvent(e);
    };
    event(SDL_KEYDOWN, SDL_SCANCODE_F11, KMOD_NONE);
    event(SDL_KEYUP, SDL_SCANCODE_F11, KMOD_NONE);
    event(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
    event(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_NONE);  // Alt let go first
    EXPECT_FALSE(input->GetKeyDown("F11"));
    EXPECT_FALSE(input->GetKeyDown("enter"));
    // The release arrives without Alt, so its own modifier cannot tell whose it is; the window has
    // to go by the press it took, or the game would see an up with no down.
    EXPECT_FALSE(input->GetKeyUp("enter"));
    EXPECT_FALSE(input->confirmPressed());
    event(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_NONE);
    EXPECT_TRUE(input->confirmPressed()) << "plain Enter still confirms";

    // A scale other than 1 shows whether regaining focus gives back the game's own scale or just
    // sets 1.
    Time::SetTimeScale(0.5f);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(window);
    const auto setFocus = [&](bool gained) {
        focus.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        input->HandleEvent(focus);
    };
    const auto gameTimeRuns = [&] {
        // Measures across one step whether game time moves; unlike the scale, this also shows a
        // pause that leaves the scale alone.
        const double before = Time::time();
        engine.StepHeadless();
        return Time::time() > before;
    };
    setFocus(false);
    EXPECT_FALSE(gameTimeRuns());
    EXPECT_TRUE(audio->paused());
    setFocus(true);
    EXPECT_TRUE(gameTimeRuns());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(audio->paused());

    // Something that freezes the game itself (an ad card after its loading delay) comes up while the
    // window is behind, and closes after it is back: it keeps the game frozen meanwhile, and closing it
    // gives back the scale it found, so the game does not stay frozen.
    setFocus(false);
    // Read while the window is behind, and it has to be 0.5: a focus pause that wrote 0 into the
    // scale would be picked up here and put back below, leaving the game frozen.
    const float found = Time::timeScale();
    Time::SetTimeScale(0.0f);
    setFocus(true);
    EXPECT_FALSE(gameTimeRuns()) << "the card still holds the game";
    Time::SetTimeScale(found);
    EXPECT_TRUE(gameTimeRuns()) << "closed, the card gives the game back";
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Time::SetTimeScale(1.0f);
    // The window is left to the test's end: the game window does not own it.
    engine.StepHeadless();
    SDL_DestroyWindow(window);
}

// A virtual game controller drives the stick and the face buttons through SDL's own events.
TEST_F(InputFixture, GameControllerStickAndButtonsArriveThroughSdl) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr);
    engine.StepHeadless();  // the controller arrives
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // Values set on a virtual joystick reach SDL's events only with the next update, and the step
    // then reads those events.
    SDL_JoystickUpdate();
    engine.StepHeadless();
    EXPECT_NEAR(input->stick().x, 1.0f, 1e-3f);
    EXPECT_NEAR(input->stick().y, 0.0f, 1e-3f);
    EXPECT_TRUE(input->confirmPressed());
    // About 0.09 of the full range of 32767.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    SDL_JoystickUpdate();
    engine.StepHeadless();
    EXPECT_EQ(input->stick(), Vector2{});
    // A flick that springs back before the frame reads it still pushes the stick for one frame.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    // An update after each value puts both into the event queue; a single one at the end would
    // pass on only the 0.
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickUpdate();
    engine.StepHeadless();
    EXPECT_NEAR(input->stick().x, -1.0f, 1e-3f);
    engine.StepHeadless();
    EXPECT_EQ(input->stick(), Vector2{});
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
}

}  // namespace
}  // namespace tikkel
