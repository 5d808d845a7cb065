#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/Palette.h"
#include "minitasks/MiniTaskPuzzles.h"
#include "minitasks/PressHoldHintHand.h"
#include "minitasks/puzzles/CharcoalDiscManager.h"
#include "minitasks/puzzles/MonitorTreeManager.h"
#include "minitasks/puzzles/ReplaceWaterJug.h"
#include "minitasks/puzzles/TemperatureManager.h"
#include "minitasks/puzzles/UploadManager.h"
#include "minitasks/puzzles/WifiManager.h"
#include "tests/minitasks/MiniTaskFixture.h"

namespace tikkel {
namespace {

constexpr int kFinger = 1;

// The hold, timer and dial tasks on the UI stack, played through the event system by a finger, keys
// or the stick, with a record of the completions that reach the match.
class HoldDialPuzzlesTest : public test::MiniTaskFixture {
protected:
    Input* input = nullptr;

    void SetUp() override {
        input = engine.AddSystem(std::make_unique<Input>());
        EventSystem::Get();  // the game has one from its first frame
        Canvas::SetFallbackScreenSize({1920.0f, 1080.0f});
        SetUpTasks(MiniTaskPuzzles::RegisterTemplates);
    }
    void TearDown() override {
        SetFocus(true);
        MiniTaskFixture::TearDown();
    }

    template <class Popup>
    Popup& Open(MissionIngameName kind) {
        auto* popup = dynamic_cast<Popup*>(CanvasManager::Push(MissionPopupIdentifier(kind)));
        EXPECT_NE(popup, nullptr);
        Advance(0.5);  // the opening
        return *popup;
    }
    template <class Popup>
    Popup& Top() {
        auto* popup = dynamic_cast<Popup*>(CanvasManager::GetCurrentMenu());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    static Vector2 Centre(const Component& widget) {
        Vector2 at;
        EXPECT_TRUE(widget.gameObject().GetComponent<RectTransform>()->CenterOnScreen(at));
        return at;
    }
    void Down(const Component& widget) {
        EventSystem::Get().ProcessPointer(kFinger, Centre(widget), true);
        engine.StepHeadless();
    }
    void Up() {
        EventSystem& events = EventSystem::Get();
        if (!events.IsPointerDown(kFinger)) return;
        events.ProcessPointer(kFinger, {0.0f, 0.0f}, true);  // wherever the finger went meanwhile
        events.ProcessPointer(kFinger, {0.0f, 0.0f}, false);
        engine.StepHeadless();
    }
    void Tap(const Component& widget) {
        const Vector2 at = Centre(widget);
        EventSystem::Get().ProcessPointer(kFinger, at, true);
        EventSystem::Get().ProcessPointer(kFinger, at, false);
        engine.StepHeadless();
    }
    void Drag(Vector2 from, Vector2 to) {
        EventSystem& events = EventSystem::Get();
        events.ProcessPointer(kFinger, from, true);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            events.ProcessPointer(kFinger, from + (to - from) * (static_cast<float>(i) / kSteps), true);
            engine.StepHeadless();
        }
        events.ProcessPointer(kFinger, to, false);
        engine.StepHeadless();
    }

    void Key(const char* name, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = static_cast<SDL_Scancode>(Input::ScancodeFor(name));
        SDL_PushEvent(&event);
        engine.StepHeadless();
    }
    // One push of the stick that way and back, as a tap of an arrow key moves the ring once.
    void Push(Vector2 way) {
        input->SetStickOverride(way);
        engine.StepHeadless();
        input->SetStickOverride(std::nullopt);
        engine.StepHeadless();
    }

public:
    // Each task is started, then finished: together they solve it; a test may pause or leave between.
    void LevelSlider(MonitorTreeManager& popup, size_t i) {
        const Slider& slider = *popup.listSlide.at(i);
        Drag(Centre(*slider.handleRect), Centre(*popup.listProgressNeededTransforms.at(i)));
    }
    void StartMonitorTree() { LevelSlider(Top<MonitorTreeManager>(), 0); }
    void FinishMonitorTree() {
        auto& popup = Top<MonitorTreeManager>();
        for (size_t i = 1; i < popup.listSlide.size(); ++i) LevelSlider(popup, i);
    }
    void StartRebootWifi() { Down(*Top<WifiManager>().powerButton); }
    void FinishRebootWifi() {
        Advance(Top<WifiManager>().maxTimeHoldInButton + 0.2);
        Up();
    }
    HoldButton& TowardsTarget(TemperatureManager& popup) {
        return popup.progressTemperatureRandom < popup.temperatureRandom ? *popup.upButton
                                                                         : *popup.downButton;
    }
    void StartChangeTemperature() { Down(TowardsTarget(Top<TemperatureManager>())); }
    void FinishChangeTemperature() {
        auto& popup = Top<TemperatureManager>();
        Advance(std::abs(popup.temperatureRandom - popup.progressTemperatureRandom) *
                    TemperatureManager::kRepeatSeconds +
                0.3);
        Up();
    }
    void StartReplaceWaterJug() { Tap(*Top<ReplaceWaterJug>().replaceBtn); }
    void FinishReplaceWaterJug() { Advance(Top<ReplaceWaterJug>().timeCooldown + 0.2); }
    void StartUploadFile() { Tap(*Top<UploadManager>().uploadBtn); }
    void FinishUploadFile() { Advance(Top<UploadManager>().timeMaxEstimate + 0.2); }
    void StartCharcoalDisc() { Down(*Top<CharcoalDiscManager>().lever); }
    void FinishCharcoalDisc() {
        Advance(Top<CharcoalDiscManager>().maxTimeRepare + 1.2);
        Up();
    }
};

struct Puzzle {
    MissionIngameName kind;
    void (HoldDialPuzzlesTest::*start)();
    void (HoldDialPuzzlesTest::*finish)();
};
const Puzzle kPuzzles[] = {
    {MissionIngameName::MonitorTree, &HoldDialPuzzlesTest::StartMonitorTree,
     &HoldDialPuzzlesTest::FinishMonitorTree},
    {MissionIngameName::RebootWifi, &HoldDialPuzzlesTest::StartRebootWifi,
     &HoldDialPuzzlesTest::FinishRebootWifi},
    {MissionIngameName::ChangeTemperature, &HoldDialPuzzlesTest::StartChangeTemperature,
     &HoldDialPuzzlesTest::FinishChangeTemperature},
    {MissionIngameName::ReplaceWaterJug, &HoldDialPuzzlesTest::StartReplaceWaterJug,
     &HoldDialPuzzlesTest::FinishReplaceWaterJug},
    {MissionIngameName::UploadFile, &HoldDialPuzzlesTest::StartUploadFile,
     &HoldDialPuzzlesTest::FinishUploadFile},
    {MissionIngameName::CharcoalDisc, &HoldDialPuzzlesTest::StartCharcoalDisc,
     &HoldDialPuzzlesTest::FinishCharcoalDisc},
};

// The same tasks on a window of a given size.
using HoldDialPuzzlesOnScreen = test::OnScreen<HoldDialPuzzlesTest>;
INSTANTIATE_TEST_SUITE_P(Screens, HoldDialPuzzlesOnScreen, ::testing::ValuesIn(test::kScreens),
                         test::ScreenName);

TEST_P(HoldDialPuzzlesOnScreen, EachTaskReadsOnTheScreen) {
    for (const Puzzle& puzzle : kPuzzles) ExpectReadsOnTheScreen(puzzle.kind);
}

// The hint hand presses the power button below its label: all through its press and hold the label stays
// clear of it (the label's whole box, so the check holds for the text in either language), and the
// fingertip stays on the button.
TEST_P(HoldDialPuzzlesOnScreen, TheWifiHintHandLeavesThePowerLabelReadable) {
    auto& popup = Open<WifiManager>(MissionIngameName::RebootWifi);
    ASSERT_TRUE(popup.hand->activeInHierarchy());
    const Rect label = WorldRect(*UiFactory::FindChild(popup.gameObject(), "PowerLabel"));
    const Rect button = WorldRect(popup.powerButton->gameObject());
    const auto& hand = *popup.hand->GetComponent<RectTransform>();
    const int loopFrames =
        static_cast<int>((2 * PressHoldHintHand::kPressSeconds + PressHoldHintHand::kHeldSeconds) * 60.0f);
    for (int frame = 0; frame < loopFrames + 10; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Rect drawn = WorldRect(hand.gameObject());
        EXPECT_TRUE(Rect::Intersection(drawn, label).empty());
        const Vector2 fingertip{drawn.x + drawn.width * hand.pivot().x,
                                drawn.y + drawn.height * hand.pivot().y};
        EXPECT_TRUE(button.Contains(fingertip));
        engine.StepHeadless();
    }
}

// Each task played to its end reports its kind once and closes; the next point's opening starts afresh
// and can be played to its end again.
TEST_F(HoldDialPuzzlesTest, EachTaskSolvedReportsOnceAndClosesEveryTime) {
    for (const Puzzle& puzzle : kPuzzles) {
        SCOPED_TRACE(std::string(ToString(puzzle.kind)));
        for (int round = 0; round < 2; ++round) {
            reported.clear();
            Open<MiniTaskPopup>(puzzle.kind);
            (this->*puzzle.start)();
            (this->*puzzle.finish)();
            Advance(2.0);
            EXPECT_EQ(reported, std::vector<MissionIngameName>{puzzle.kind}) << "round " << round;
            EXPECT_FALSE(Shown(puzzle.kind)) << "round " << round;
        }
    }
}

// A lost night, or the back key, mid-task takes the popup off at once; its timers and fills never
// finish the task behind the player's back, and the next opening plays to its end.
TEST_F(HoldDialPuzzlesTest, LeavingMidTaskNeverReportsAndTheNextOpeningPlays) {
    for (const bool lose : {true, false}) {
        for (const Puzzle& puzzle : kPuzzles) {
            SCOPED_TRACE(std::string(ToString(puzzle.kind)) + (lose ? " lost" : " back key"));
            reported.clear();
            Open<MiniTaskPopup>(puzzle.kind);
            (this->*puzzle.start)();
            if (lose)
                EventDispatcher::PostEvent(EventID::Lose, nullptr);
            else
                CanvasManager::GetCurrentMenu()->HandleSafeChoice();
            Advance(0.5);
            EXPECT_FALSE(Shown(puzzle.kind));
            Up();
            Advance(8.0);
            EXPECT_TRUE(reported.empty());

            Open<MiniTaskPopup>(puzzle.kind);
            (this->*puzzle.start)();
            (this->*puzzle.finish)();
            Advance(2.0);
            EXPECT_EQ(reported, std::vector<MissionIngameName>{puzzle.kind});
        }
    }
}

// Losing the focus mid-task stops its clocks: a long pause neither finishes nor spoils it, and once
// the player is back the same hold, fill or countdown carries on to the end.
TEST_F(HoldDialPuzzlesTest, APauseNeitherSolvesNorBreaksATask) {
    for (const Puzzle& puzzle : kPuzzles) {
        SCOPED_TRACE(std::string(ToString(puzzle.kind)));
        reported.clear();
        Open<MiniTaskPopup>(puzzle.kind);
        (this->*puzzle.start)();
        SetFocus(false);
        Advance(10.0);
        EXPECT_TRUE(reported.empty());
        EXPECT_TRUE(Shown(puzzle.kind));
        SetFocus(true);
        (this->*puzzle.finish)();
        Advance(2.0);
        EXPECT_EQ(reported, std::vector<MissionIngameName>{puzzle.kind});
    }
}

// Bars light at one, two and three seconds of a three-second hold; letting go at 2.5 s puts them out
// and shows the error, which stays through the next hold until the reboot succeeds.
TEST_F(HoldDialPuzzlesTest, TheWifiHoldLightsABarASecondAndFailsWhenLetGoEarly) {
    auto& popup = Open<WifiManager>(MissionIngameName::RebootWifi);
    ASSERT_EQ(popup.maxTimeHoldInButton, 3);
    EXPECT_EQ(popup.infoMissionText->text, "HOLD THE BUTTON IN 3S");
    const auto lit = [](const Ref<Image>& bar) { return bar->color() == palette::kTikkelGreen; };
    Down(*popup.powerButton);
    Advance(1.05);
    EXPECT_TRUE(lit(popup.vach1Image));
    EXPECT_FALSE(lit(popup.vach2Image));
    Advance(1.0);
    EXPECT_TRUE(lit(popup.vach2Image));
    EXPECT_FALSE(lit(popup.vach3Image));
    Advance(0.4);
    Up();
    EXPECT_EQ(popup.secondMouseDown, 0);
    EXPECT_EQ(popup.infoMissionText->text, "ERORR!!!!");
    EXPECT_EQ(popup.pointerTranslate->sizeDelta().x, 0.0f);
    for (const Ref<Image>& bar : {popup.vach1Image, popup.vach2Image, popup.vach3Image})
        EXPECT_FALSE(lit(bar));
    Advance(3.0);
    EXPECT_TRUE(reported.empty());

    Down(*popup.powerButton);
    EXPECT_EQ(popup.infoMissionText->text, "ERORR!!!!");
    Advance(2.9);
    EXPECT_TRUE(reported.empty());
    Advance(0.2);
    EXPECT_EQ(popup.infoMissionText->text, "已成功！");
    EXPECT_TRUE(lit(popup.powerImage));
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::RebootWifi});
    Up();
    Advance(1.0);
    EXPECT_FALSE(Shown(MissionIngameName::RebootWifi));
}

// A three-second grind ends after four seconds of holding; let go early, the lever lifts, the disc
// stops where it is and the count starts again.
TEST_F(HoldDialPuzzlesTest, TheGrinderFinishesOnTheSecondAfterItsCount) {
    auto& popup = Open<CharcoalDiscManager>(MissionIngameName::CharcoalDisc);
    ASSERT_EQ(popup.maxTimeRepare, 3);
    Transform& disc = popup.pointerRotate->transform();
    Down(*popup.lever);
    EXPECT_EQ(popup.leverRotate->anchoredPosition(), CharcoalDiscManager::kLeverDown);
    Advance(2.5);
    Up();
    EXPECT_EQ(popup.secondMouseDown, 0);
    EXPECT_EQ(popup.leverRotate->anchoredPosition(), CharcoalDiscManager::kLeverUp);
    EXPECT_EQ(popup.leverRotate->transform().localRotation(), 0.0f);
    const float stopped = disc.localRotation();
    EXPECT_GT(stopped, 0.0f);
    Advance(1.0);
    EXPECT_EQ(disc.localRotation(), stopped) << "the disc stays where it stopped";

    Down(*popup.lever);
    Advance(3.9);
    EXPECT_TRUE(reported.empty());
    Advance(0.2);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::CharcoalDisc});
    Up();
}

// Taps step a degree each, either way; holding steps every 0.2 s and stops by itself on the target.
TEST_F(HoldDialPuzzlesTest, TheThermostatStepsAwayAndBackAndRepeatsWhileHeld) {
    auto& popup = Open<TemperatureManager>(MissionIngameName::ChangeTemperature);
    EXPECT_GE(popup.temperatureRandom, popup.minTemperature);
    EXPECT_LE(popup.temperatureRandom, popup.maxTemperature);
    const int start = popup.progressTemperatureRandom;
    EXPECT_GE(std::abs(start - popup.temperatureRandom), 5);
    HoldButton& towards = TowardsTarget(popup);
    HoldButton& away = &towards == popup.upButton.Get() ? *popup.downButton : *popup.upButton;
    const int sign = &towards == popup.upButton.Get() ? 1 : -1;
    Tap(away);
    Tap(away);
    EXPECT_EQ(popup.progressTemperatureRandom, start - 2 * sign);
    EXPECT_EQ(popup.progressTemperatureText->text, std::to_string(start - 2 * sign));

    Down(towards);
    Advance(1.0);
    const int afterASecond = popup.progressTemperatureRandom;
    EXPECT_NEAR(afterASecond, start - 2 * sign + 5 * sign, 1) << "five steps a second";
    Advance(std::abs(popup.temperatureRandom - afterASecond) * TemperatureManager::kRepeatSeconds + 1.0);
    EXPECT_EQ(popup.progressTemperatureRandom, popup.temperatureRandom) << "stopped on the target";
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::ChangeTemperature});
    Up();
    Advance(1.0);
    EXPECT_EQ(reported.size(), 1u);
}

// The start temperature lies 5 to 15 degrees off the target, and on the side with room near either end.
TEST_F(HoldDialPuzzlesTest, TheStartTemperatureIsDrawnOffTheTarget) {
    struct Case {
        int target, low, high;
    };
    for (const Case& c :
         {Case{20, 5, 35}, Case{5, 5, 35}, Case{6, 5, 35}, Case{35, 5, 35}, Case{30, 5, 35}}) {
        for (int draw = 0; draw < 50; ++draw) {
            const int at = TemperatureManager::DrawStart(c.target, c.low, c.high);
            SCOPED_TRACE("target " + std::to_string(c.target) + " start " + std::to_string(at));
            EXPECT_GE(std::abs(at - c.target), 5);
            EXPECT_LE(std::abs(at - c.target), 15);
            EXPECT_GE(at, c.low);
            EXPECT_LE(at, c.high);
        }
    }
}

// A levelled slider turns green and locks, and stays counted while the others move; the fourth ends it.
TEST_F(HoldDialPuzzlesTest, ALevelledSliderLocksAndStaysCounted) {
    auto& popup = Open<MonitorTreeManager>(MissionIngameName::MonitorTree);
    ASSERT_EQ(popup.listSlide.size(), 4u);
    // Start with no slider level, so the count is the player's.
    for (size_t i = 0; i < 4; ++i) {
        popup.listSlide[i]->interactable = true;
        popup.listSlide[i]->SetValue(static_cast<float>((popup.MarkHeight(i) + 200) % 456), false);
    }
    LevelSlider(popup, 0);
    Slider& first = *popup.listSlide[0];
    EXPECT_LE(std::abs(static_cast<int>(first.value()) - popup.MarkHeight(0)),
              MonitorTreeManager::kTolerance);
    EXPECT_FALSE(first.interactable);
    EXPECT_EQ(popup.listLiningColorImage[0]->color(), palette::kTikkelGreen);
    const float locked = first.value();
    Drag(Centre(*first.handleRect), Centre(*first.handleRect) + Vector2{0.0f, 150.0f});
    EXPECT_EQ(first.value(), locked);
    LevelSlider(popup, 1);
    LevelSlider(popup, 2);
    EXPECT_EQ(popup.progressNumber, 3);
    EXPECT_TRUE(reported.empty());
    LevelSlider(popup, 3);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::MonitorTree});
}

// The countdown reads N - 1 down to 1 and the upload ends after N seconds; a one-second upload ends on
// its first tick.
TEST_F(HoldDialPuzzlesTest, TheUploadCountsItsSecondsDown) {
    auto& popup = Open<UploadManager>(MissionIngameName::UploadFile);
    ASSERT_EQ(popup.timeMaxEstimate, 5);
    Tap(*popup.uploadBtn);
    EXPECT_FALSE(popup.uploadGameObject->activeSelf());
    EXPECT_TRUE(popup.progressGameObject->activeSelf());
    std::vector<std::string> shown;
    for (int second = 1; second < 5; ++second) {
        Advance(1.0);
        shown.push_back(popup.timeText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4s", "3s", "2s", "1s"}));
    EXPECT_TRUE(reported.empty());
    Advance(1.0);
    EXPECT_EQ(popup.infoProgressText->text, "Complete");
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::UploadFile});
    Advance(1.0);

    auto& again = Open<UploadManager>(MissionIngameName::UploadFile);
    again.timeMaxEstimate = again.timeProgressEstimate = 1;
    Tap(*again.uploadBtn);
    Advance(1.05);
    EXPECT_EQ(reported.size(), 2u);
}

// One press fills the jug over the cooldown; the button takes no second press meanwhile.
TEST_F(HoldDialPuzzlesTest, TheJugFillsOnceFromOnePress) {
    auto& popup = Open<ReplaceWaterJug>(MissionIngameName::ReplaceWaterJug);
    EXPECT_EQ(popup.fill1->fillAmount(), 0.0f);
    EXPECT_EQ(popup.fill2->fillAmount(), 1.0f);
    Tap(*popup.replaceBtn);
    EXPECT_TRUE(popup.blockClick->activeSelf());
    Advance(popup.timeCooldown / 2.0);
    EXPECT_NEAR(popup.fill1->fillAmount(), 0.5f, 0.05f);
    EXPECT_NEAR(popup.fill2->fillAmount(), 0.5f, 0.05f);
    Tap(*popup.replaceBtn);  // lands on the blocker
    Advance(popup.timeCooldown / 2.0 + 0.1);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::ReplaceWaterJug});
}

// Keys and pads alone: the ring walks the buttons and sliders, confirm presses, a held confirm holds,
// the stick along a slider moves it.
TEST_F(HoldDialPuzzlesTest, EveryTaskPlaysWithKeysAlone) {
    const auto holdConfirm = [this](double seconds) {
        Key("return", true);
        Advance(seconds);
        Key("return", false);
        Advance(1.0);  // closed
    };
    Open<WifiManager>(MissionIngameName::RebootWifi);
    holdConfirm(3.2);
    Open<CharcoalDiscManager>(MissionIngameName::CharcoalDisc);
    holdConfirm(4.2);
    Open<ReplaceWaterJug>(MissionIngameName::ReplaceWaterJug);
    Push({0.0f, 1.0f});  // the ring comes up on the task's button
    holdConfirm(0.05);
    Advance(3.2);
    Open<UploadManager>(MissionIngameName::UploadFile);
    Push({0.0f, 1.0f});
    holdConfirm(0.05);
    Advance(5.2);

    auto& thermostat = Open<TemperatureManager>(MissionIngameName::ChangeTemperature);
    Push({0.0f, 1.0f});  // the ring starts on the button that leads to the target
    EXPECT_EQ(EventSystem::Get().selected(), &TowardsTarget(thermostat).gameObject());
    holdConfirm(std::abs(thermostat.temperatureRandom - thermostat.progressTemperatureRandom) *
                    TemperatureManager::kRepeatSeconds +
                0.3);
    Advance(1.0);

    auto& monitor = Open<MonitorTreeManager>(MissionIngameName::MonitorTree);
    Push({0.0f, 1.0f});  // the ring comes up on the first slider still to set
    for (size_t i = 0; i < monitor.listSlide.size(); ++i) {
        Slider& slider = *monitor.listSlide[i];
        if (!slider.interactable) continue;  // drawn level already: the ring passes over it
        for (int step = 0; step < 4 && EventSystem::Get().selected() != &slider.gameObject(); ++step)
            Push({1.0f, 0.0f});
        ASSERT_EQ(EventSystem::Get().selected(), &slider.gameObject()) << i;
        for (int frame = 0; frame < 600 && slider.interactable; ++frame) {
            const float way = slider.value() < static_cast<float>(monitor.MarkHeight(i)) ? 1.0f : -1.0f;
            input->SetStickOverride(Vector2{0.0f, way});
            engine.StepHeadless();
        }
        input->SetStickOverride(std::nullopt);
        engine.StepHeadless();
        EXPECT_FALSE(slider.interactable) << i;
    }
    Advance(1.0);
    EXPECT_EQ(reported, (std::vector<MissionIngameName>{
                            MissionIngameName::RebootWifi, MissionIngameName::CharcoalDisc,
                            MissionIngameName::ReplaceWaterJug, MissionIngameName::UploadFile,
                            MissionIngameName::ChangeTemperature, MissionIngameName::MonitorTree}));
}

// The same seed draws the same thermostat and the same monitor.
TEST_F(HoldDialPuzzlesTest, TheSeedReproducesTheDraws) {
    const auto draw = [this] {
        std::vector<int> seen;
        auto& thermostat = Open<TemperatureManager>(MissionIngameName::ChangeTemperature);
        seen.push_back(thermostat.temperatureRandom);
        seen.push_back(thermostat.progressTemperatureRandom);
        thermostat.HandleSafeChoice();
        Advance(0.5);
        auto& monitor = Open<MonitorTreeManager>(MissionIngameName::MonitorTree);
        for (size_t i = 0; i < monitor.listSlide.size(); ++i) {
            seen.push_back(static_cast<int>(monitor.listSlide[i]->value()));
            seen.push_back(monitor.MarkHeight(i));
        }
        monitor.HandleSafeChoice();
        Advance(0.5);
        return seen;
    };
    Random::Seed(7);
    const std::vector<int> first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
    Random::Seed(8);
    EXPECT_NE(draw(), first);
}

}  // namespace
}  // namespace tikkel
