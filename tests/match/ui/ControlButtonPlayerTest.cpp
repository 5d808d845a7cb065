/*
 * Presses a skill button by pointer and by key, and checks the straw event it sends and the
 * cooldown that follows. The fixture wires the button by hand to a filled overlay and a seconds
 * text inside it. A press that counts dispatches SkillDummy, and the fixture's listener adds it to
 * the shared counter. Time passes only through stepped frames, 60 to the second, so a test has to
 * step past the five-second cooldown before another press can count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "match/GameController.h"
#include "match/actors/CharacterControl.h"
#include "match/actors/TikkelBody.h"
#include "match/ui/ControlButtonPlayer.h"
#include "tests/support/KeyTap.h"

namespace tikkel {
namespace {

class SkillButton : public ::testing::Test {
protected:
    void SetUp() override {
        game = engine.CreateGameObject("GameController")->AddComponent<GameController>();
        game->charControl = MakeTikkelBody("Player", {}, 0)->AddComponent<CharacterControl>();
        Canvas& canvas = UiFactory::CreateCanvas("Hud");
        Image& face =
            UiFactory::CreatePanel("skillBtn", canvas.gameObject(), {160.0f, 160.0f}, Color::White());
        Image& overlay =
            UiFactory::CreatePanel("countdownPanel", face.gameObject(), {160.0f, 160.0f}, Color::Black());
        overlay.type = Image::Type::Filled;
        // The overlay starts hidden, as it is while no cooldown runs.
        overlay.gameObject().SetActive(false);
        Text& seconds = UiFactory::CreateText("txtTimeCountdown", overlay.gameObject(), {160.0f, 160.0f}, "");
        button = face.gameObject().AddComponent<ControlButtonPlayer>();
        button->type_buttoncontrol = ControlButtonPlayer::TYPE_BUTTONCONTROL::USESKILL;
        button->countdownPanel = &overlay;
        button->txtTimeCountdown = &seconds;
        button->coundownOriginal = 5.0f;
        EventDispatcher::RegisterListener(EventID::SkillDummy, EventCallback(&CountStraw));
        // The counter is static and would otherwise carry over from the test before.
        fired = 0;
        Frames(2);
    }
    // The listeners and the game controller are static state that outlives the fixture, so both
    // are cleared here.
    void TearDown() override {
        EventDispatcher::ClearAllListener();
        GameController::Reset();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.StepHeadless();
    }
    void Press() {
        PointerEventData data;
        button->OnPointerDown(data);
    }

    // Static because the listener is registered as a plain function, with no fixture object to
    // reach.
    static inline int fired = 0;
    static void CountStraw(Component*, const std::any&) { ++fired; }
    Engine engine;
    // Must stay below the engine: members are initialised in the order they are declared, and this
    // one uses it.
    PhysicsSystem* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
    GameController* game = nullptr;
    ControlButtonPlayer* button = nullptr;
};

TEST_F(SkillButton, TheStrawStartsACooldownThatCountsDownAndBlocksPresses) {
    Press();
    EXPECT_EQ(fired, 1);
    ASSERT_TRUE(button->coolingDown());
    EXPECT_EQ(button->txtTimeCountdown->text, "5");
    EXPECT_FLOAT_EQ(button->countdownPanel->fillAmount(), 1.0f);
    // 5 - 0.3 leaves 4.7 s: the text shows 4 and the overlay is filled to 0.94.
    Frames(18);  // 0.3 s
    EXPECT_EQ(button->txtTimeCountdown->text, "4") << "whole seconds, cut toward zero";
    EXPECT_NEAR(button->countdownPanel->fillAmount(), 4.7f / 5.0f, 0.01f);
    Press();
    EXPECT_EQ(fired, 1) << "no straw while the overlay shows";
    // With the 18 frames before, 5.3 s have passed, just beyond the cooldown.
    Frames(60 * 5);
    EXPECT_FALSE(button->coolingDown());
    Press();
    EXPECT_EQ(fired, 2);
}

TEST_F(SkillButton, ItsKeyPressesItOnlyWhileItIsShown) {
    SdlRuntime sdl{true};
    engine.AddSystem(std::make_unique<Input>());
    button->hotkey = "q";
    // Real key events, read when the frame starts as the keyboard's are; a quick tap goes down and up
    // before one frame reads them.
    const auto tapKey = [&] {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{};
            key.type = type;
            key.key.keysym.scancode = SDL_SCANCODE_Q;
            SDL_PushEvent(&key);
            Frames(1);
        }
    };
    test::PushKeyTap(SDL_SCANCODE_Q);
    Frames(2);
    EXPECT_EQ(fired, 1) << "a tap quicker than a frame";
    // Six seconds outlast the cooldown, so the next tap is judged by the key alone. The same wait
    // before the button is hidden makes sure that hiding, not a cooldown, is what stops the tap.
    Frames(60 * 6);
    tapKey();
    EXPECT_EQ(fired, 2);
    Frames(60 * 6);
    button->gameObject().SetActive(false);
    tapKey();
    EXPECT_EQ(fired, 2) << "a hidden button has no key";
    button->gameObject().SetActive(true);
    tapKey();
    EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace tikkel
