#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/Palette.h"
#include "minitasks/MiniTaskPuzzles.h"
#include "minitasks/TaskButtons.h"
#include "minitasks/puzzles/CameraTaskPopup.h"
#include "minitasks/puzzles/CameraTiviManager.h"
#include "minitasks/puzzles/FindBearManager.h"
#include "minitasks/puzzles/MemoButtonManager.h"
#include "minitasks/puzzles/Memory2ButtonManager.h"
#include "minitasks/puzzles/PianoMemoryManager.h"
#include "tests/minitasks/MiniTaskFixture.h"

namespace tikkel {
namespace {

// The memory, sequence and search puzzles on the UI stack, pressed through the event system by a finger
// or by keys (the navigation ring walked to a button, then confirm).
class MemoryPuzzlesTest : public test::MiniTaskFixture {
protected:
    bool byKeys = false;

    void SetUp() override {
        engine.AddSystem(std::make_unique<Input>());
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

    static Vector2 Centre(const GameObject& object) {
        Vector2 at;
        EXPECT_TRUE(object.GetComponent<RectTransform>()->CenterOnScreen(at)) << object.name();
        return at;
    }
    // A finger's tap, or with `byKeys` the ring walked to the button and confirm pressed.
    void Press(const GameObject& button) {
        EventSystem& events = EventSystem::Get();
        if (byKeys) {
            for (int step = 0; step < 12 && events.selected() != &button; ++step) {
                const Vector2 to =
                    events.selected() ? Centre(button) - Centre(*events.selected()) : Vector2{0.0f, 1.0f};
                events.Navigate(to * (1.0f / to.Magnitude()));
            }
            ASSERT_EQ(events.selected(), &button) << "the ring does not reach " << button.name();
            events.Submit();
        } else {
            events.ProcessPointer(1, Centre(button), true);
            events.ProcessPointer(1, Centre(button), false);
        }
        engine.StepHeadless();
    }
    void Press(const Component& widget) { Press(widget.gameObject()); }

    // A pattern shown from its start: `look` says what it shows in one frame, which `frames` cover.
    struct Pattern {
        MissionIngameName kind;
        int awayAt = 0;
        int frames = 0;
        std::function<void(MiniTaskPopup&)> start;
        std::function<std::string(MiniTaskPopup&)> look;
    };
    // The pattern frame by frame from one seed, with the window away for 10 s before frame `awayAt`
    // (never when negative); the frames away are not counted, and nothing may change in them.
    std::vector<std::string> Watch(const Pattern& pattern, int awayAt) {
        Random::Seed(7);
        MiniTaskPopup& popup = Open<MiniTaskPopup>(pattern.kind);
        pattern.start(popup);
        std::vector<std::string> seen;
        for (int frame = 0; frame < pattern.frames; ++frame) {
            if (frame == awayAt) {
                const std::string left = pattern.look(popup);
                SetFocus(false);
                int changed = 0;
                for (int away = 0; away < 600; ++away) {
                    engine.StepHeadless();
                    changed += pattern.look(popup) != left;
                }
                EXPECT_EQ(changed, 0) << "frames that changed while away";
                SetFocus(true);
            }
            seen.push_back(pattern.look(popup));
            engine.StepHeadless();
        }
        popup.HandleSafeChoice();
        Advance(0.5);
        return seen;
    }

public:
    void SolveCamera() {
        auto& popup = Open<CameraTaskPopup>(MissionIngameName::Camera);
        for (int number = 1; number <= CameraTaskPopup::kButtons; ++number) Press(*popup.Numbered(number));
    }
    void WatchPattern(MemoButtonManager& popup) {
        Press(*popup.randomButtonGameObject);
        EXPECT_TRUE(popup.Showing());
        Advance(MemoButtonManager::kShowDelay + 0.8);
        EXPECT_FALSE(popup.Showing());
    }
    void SolveMemoryButton() {
        auto& popup = Open<MemoButtonManager>(MissionIngameName::MemoryButton);
        WatchPattern(popup);
        const std::vector<int> lit = popup.listButtonSelected;
        for (int index : lit) Press(*popup.listButton.at(static_cast<size_t>(index)));
    }
    void CatchLight(Memory2ButtonManager& popup) {
        Press(*popup.listButton.at(static_cast<size_t>(popup.id)));
        Advance(Memory2ButtonManager::kNextLightDelay + 0.1);
    }
    void SolveMemory2Button() {
        auto& popup = Open<Memory2ButtonManager>(MissionIngameName::Memory2Button);
        Press(*popup.panelImage);
        for (int hit = 0; hit < Memory2ButtonManager::kHitsToWin; ++hit) CatchLight(popup);
    }
    void ListenToTune(PianoMemoryManager& popup) {
        Press(*popup.randomButtonGameObject);
        EXPECT_TRUE(popup.panel->activeSelf()) << "keys blocked while the tune plays";
        Advance(PianoMemoryManager::kNoteInterval * (popup.maxPianoKeyOn + 1) + 0.1);
        EXPECT_FALSE(popup.panel->activeSelf());
    }
    void SolvePianoMemory() {
        auto& popup = Open<PianoMemoryManager>(MissionIngameName::PianoMemory);
        ListenToTune(popup);
        const std::vector<int> tune = popup.listID;
        for (int note = 0; note <= popup.maxPianoKeyOn; ++note)
            Press(*popup.listButton.at(static_cast<size_t>(tune[static_cast<size_t>(note)])));
    }
    void SolveCameraTivi() {
        auto& popup = Open<CameraTiviManager>(MissionIngameName::CameraTivi);
        for (const Ref<Button>& screen : popup.listTiviButton) Press(*screen);
    }
    int FirstCabinet(const FindBearManager& popup, bool withBear) {
        for (size_t i = 0; i < popup.listButtonHaveBear.size(); ++i)
            if (popup.listButtonHaveBear[i] == withBear) return static_cast<int>(i);
        return -1;
    }
    void SolveFindBear() {
        auto& popup = Open<FindBearManager>(MissionIngameName::FindBear);
        Press(*popup.listButton.at(static_cast<size_t>(FirstCabinet(popup, true))));
    }
};

struct Puzzle {
    MissionIngameName kind;
    void (MemoryPuzzlesTest::*solve)();
};
const Puzzle kPuzzles[] = {
    {MissionIngameName::Camera, &MemoryPuzzlesTest::SolveCamera},
    {MissionIngameName::MemoryButton, &MemoryPuzzlesTest::SolveMemoryButton},
    {MissionIngameName::Memory2Button, &MemoryPuzzlesTest::SolveMemory2Button},
    {MissionIngameName::PianoMemory, &MemoryPuzzlesTest::SolvePianoMemory},
    {MissionIngameName::CameraTivi, &MemoryPuzzlesTest::SolveCameraTivi},
    {MissionIngameName::FindBear, &MemoryPuzzlesTest::SolveFindBear},
};

// The same tasks on a window of a given size.
using MemoryPuzzlesOnScreen = test::OnScreen<MemoryPuzzlesTest>;
INSTANTIATE_TEST_SUITE_P(Screens, MemoryPuzzlesOnScreen, ::testing::ValuesIn(test::kScreens),
                         test::ScreenName);

TEST_P(MemoryPuzzlesOnScreen, EachTaskReadsOnTheScreen) {
    for (const Puzzle& puzzle : kPuzzles) ExpectReadsOnTheScreen(puzzle.kind);
}

// Each puzzle solved by taps, and again by keys alone, reports its kind once and closes; every opening
// is a fresh puzzle (a second point of the same kind in a night is not found solved).
TEST_F(MemoryPuzzlesTest, EachPuzzleSolvedByTapsOrKeysReportsOnceAndCloses) {
    for (const bool keys : {false, true}) {
        byKeys = keys;
        for (const Puzzle& puzzle : kPuzzles) {
            SCOPED_TRACE(std::string(ToString(puzzle.kind)) + (keys ? " by keys" : " by taps"));
            reported.clear();
            EXPECT_TRUE(MiniTaskPuzzles::IsBuilt(puzzle.kind));
            (this->*puzzle.solve)();
            Advance(2.0);
            EXPECT_EQ(reported, std::vector<MissionIngameName>{puzzle.kind});
            EXPECT_FALSE(Shown(puzzle.kind));
        }
    }
}

// The night's loss takes an open puzzle off at once, in the middle of its show, and nothing is reported.
TEST_F(MemoryPuzzlesTest, ALostNightRemovesAnOpenPuzzleWithoutACompletion) {
    for (const Puzzle& puzzle : kPuzzles) {
        SCOPED_TRACE(std::string(ToString(puzzle.kind)));
        reported.clear();
        auto* popup = CanvasManager::Push(MissionPopupIdentifier(puzzle.kind));
        Advance(0.5);
        if (auto* memo = dynamic_cast<MemoButtonManager*>(popup)) memo->Deal();
        if (auto* piano = dynamic_cast<PianoMemoryManager*>(popup)) piano->Play();
        Advance(0.2);
        EventDispatcher::PostEvent(EventID::Lose, nullptr);
        EXPECT_FALSE(Shown(puzzle.kind));
        Advance(3.0);
        EXPECT_TRUE(reported.empty());
    }
}

// A pause (the window losing focus stops game time) neither solves nor breaks a puzzle: the shows on real
// time run on, the camera's last press waits for game time, and each is solved once play resumes.
TEST_F(MemoryPuzzlesTest, APauseNeitherSolvesNorBreaksAPuzzle) {
    for (const Puzzle& puzzle : kPuzzles) {
        SCOPED_TRACE(std::string(ToString(puzzle.kind)));
        reported.clear();
        auto* popup = CanvasManager::Push(MissionPopupIdentifier(puzzle.kind));
        Advance(0.5);
        Time::SetTimeScale(0.0f);
        if (auto* memo = dynamic_cast<MemoButtonManager*>(popup)) {
            memo->Deal();
            Advance(3.0);
            EXPECT_FALSE(memo->Showing()) << "the show runs on real time";
        }
        Advance(5.0);
        EXPECT_TRUE(reported.empty());
        EXPECT_TRUE(Shown(puzzle.kind));
        Time::SetTimeScale(1.0f);
        CanvasManager::GetCurrentMenu()->HandleSafeChoice();
        Advance(0.5);
        (this->*puzzle.solve)();
        Advance(2.0);
        EXPECT_EQ(reported, std::vector<MissionIngameName>{puzzle.kind});
    }
}

// A focus loss in the middle of a shown pattern holds it where it was: for the 10 s away nothing on it
// changes, and once back the rest shows frame for frame as it would have without the break, so every
// light still comes in order and for its full time.
TEST_F(MemoryPuzzlesTest, AFocusLossMidPatternHoldsItAndTheRestShowsInFull) {
    const auto lamps = [](const std::vector<Ref<Button>>& buttons) {
        std::string seen;
        for (const Ref<Button>& button : buttons) {
            const Image& image = *TaskButtons::ImageOf(button);
            seen += image.sprite + (image.color().a > 0.5f ? "+" : "-") + " ";
        }
        return seen;
    };
    const Pattern patterns[] = {
        {MissionIngameName::MemoryButton, 75, 120,
         [this](MiniTaskPopup& popup) {
             Press(*dynamic_cast<MemoButtonManager&>(popup).randomButtonGameObject);
         },
         [&](MiniTaskPopup& popup) {
             auto& memo = dynamic_cast<MemoButtonManager&>(popup);
             return std::to_string(memo.flashingLightNumber) + (memo.Showing() ? " showing " : " ") +
                    lamps(memo.listButton);
         }},
        {MissionIngameName::PianoMemory, 54, 210,
         [this](MiniTaskPopup& popup) {
             Press(*dynamic_cast<PianoMemoryManager&>(popup).randomButtonGameObject);
         },
         [&](MiniTaskPopup& popup) {
             auto& piano = dynamic_cast<PianoMemoryManager&>(popup);
             return std::to_string(piano.progress) + (piano.panel->activeSelf() ? " blocked " : " ") +
                    lamps(piano.listButton);
         }},
        {MissionIngameName::Memory2Button, 6, 30,
         [this](MiniTaskPopup& popup) { Press(*dynamic_cast<Memory2ButtonManager&>(popup).panelImage); },
         [&](MiniTaskPopup& popup) { return lamps(dynamic_cast<Memory2ButtonManager&>(popup).listButton); }},
    };
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(std::string(ToString(pattern.kind)));
        const std::vector<std::string> straight = Watch(pattern, -1);
        ASSERT_NE(straight.at(static_cast<size_t>(pattern.awayAt)), straight.back()) << "left mid-pattern";
        const std::vector<std::string> resumed = Watch(pattern, pattern.awayAt);
        ASSERT_EQ(resumed.size(), straight.size());
        const auto differ = std::mismatch(resumed.begin(), resumed.end(), straight.begin()).first;
        EXPECT_EQ(differ, resumed.end()) << "frame " << differ - resumed.begin() << " differs";
        EXPECT_TRUE(reported.empty());
    }
}

TEST_F(MemoryPuzzlesTest, TheCameraSucceedsOnGameTimeAfterItsTenthPress) {
    auto& popup = Open<CameraTaskPopup>(MissionIngameName::Camera);
    for (int number = 1; number < CameraTaskPopup::kButtons; ++number) Press(*popup.Numbered(number));
    Time::SetTimeScale(0.0f);
    Press(*popup.Numbered(CameraTaskPopup::kButtons));
    Advance(1.0);
    EXPECT_TRUE(reported.empty()) << "paused";
    Time::SetTimeScale(1.0f);
    Advance(CameraTaskPopup::kSucceedDelay + 0.05);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Camera});
}

// 1, 2, 4: every light goes out and 1 blinks again; a lit button pressed again does nothing.
TEST_F(MemoryPuzzlesTest, ACameraButtonOutOfOrderStartsTheCountAgain) {
    auto& popup = Open<CameraTaskPopup>(MissionIngameName::Camera);
    Press(*popup.Numbered(1));
    Press(*popup.Numbered(1));
    EXPECT_EQ(popup.count, 1) << "a lit button does nothing";
    Press(*popup.Numbered(2));
    EXPECT_TRUE(tween::IsTweening(*popup.Numbered(3)->turnOnImg)) << "3 blinks";
    Press(*popup.Numbered(4));
    EXPECT_EQ(popup.count, 0);
    for (const Ref<ButtonCameraTask>& button : popup.listBtn) {
        EXPECT_FALSE(button->clicked);
        if (button->id != 1) {
            EXPECT_EQ(button->turnOnImg->alpha(), 0.0f) << button->id;
            EXPECT_FALSE(tween::IsTweening(*button->turnOnImg)) << button->id;
        }
    }
    EXPECT_TRUE(tween::IsTweening(*popup.Numbered(1)->turnOnImg)) << "1 blinks again";
    for (int number = 1; number <= CameraTaskPopup::kButtons; ++number) Press(*popup.Numbered(number));
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Camera});
}

// With at most one light exactly one button is lit; pressed twice, it misses the second time, the lamp
// and button turn red, and a second later a new pattern flashes.
TEST_F(MemoryPuzzlesTest, AMemoryButtonPressedTwiceIsAMissAndANewPatternFlashes) {
    auto& popup = Open<MemoButtonManager>(MissionIngameName::MemoryButton);
    popup.maxLightOpen = 1;
    popup.Deal();
    Advance(MemoButtonManager::kShowDelay + 0.8);
    ASSERT_EQ(popup.listButtonSelected.size(), 1u);
    EXPECT_EQ(popup.available, 1);
    const int lit = popup.listButtonSelected.front();
    Image& button = *TaskButtons::ImageOf(popup.listButton[static_cast<size_t>(lit)]);
    popup.listButtonSelected.push_back(lit == 0 ? 1 : 0);  // a second light, so one hit does not win
    popup.available = 2;
    Press(*popup.listButton[static_cast<size_t>(lit)]);
    EXPECT_EQ(popup.progress, 1);
    Press(*popup.listButton[static_cast<size_t>(lit)]);
    EXPECT_EQ(popup.progress, 0);
    EXPECT_TRUE(popup.failPanel->activeSelf());
    EXPECT_EQ(popup.lampImage->color(), palette::kTikkelRed);
    EXPECT_EQ(button.color(), palette::kTikkelRed);
    Advance(MemoButtonManager::kFailSeconds + 0.05);
    EXPECT_FALSE(popup.failPanel->activeSelf());
    EXPECT_EQ(popup.lampImage->color(), Color::White());
    EXPECT_TRUE(popup.Showing()) << "a new pattern flashes";
    EXPECT_EQ(popup.listButtonSelected.size(), 1u);
    EXPECT_TRUE(reported.empty());
}

// Start pressed during a miss ends it at once: the new pattern does not flash under a red lamp.
TEST_F(MemoryPuzzlesTest, StartDuringAMissDealsACleanPattern) {
    auto& popup = Open<MemoButtonManager>(MissionIngameName::MemoryButton);
    WatchPattern(popup);
    int unlit = 0;
    while (std::count(popup.listButtonSelected.begin(), popup.listButtonSelected.end(), unlit)) ++unlit;
    Press(*popup.listButton[static_cast<size_t>(unlit)]);
    ASSERT_TRUE(popup.failPanel->activeSelf());
    Press(*popup.randomButtonGameObject);
    EXPECT_FALSE(popup.failPanel->activeSelf());
    EXPECT_EQ(popup.lampImage->color(), Color::White());
    EXPECT_EQ(TaskButtons::ImageOf(popup.listButton[static_cast<size_t>(unlit)])->color(), Color::White());
    EXPECT_TRUE(popup.Showing());
    Advance(MemoButtonManager::kFailSeconds + MemoButtonManager::kShowDelay + 0.8);
    EXPECT_FALSE(popup.Showing()) << "one show, not a second one when the miss's second would have ended";
    const std::vector<int> lit = popup.listButtonSelected;
    for (int index : lit) Press(*popup.listButton.at(static_cast<size_t>(index)));
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::MemoryButton});
}

// Three hits and a miss put the count back to 0/4; four hits in a row then win.
TEST_F(MemoryPuzzlesTest, AMissAfterThreeHitsStartsTheRowAgain) {
    auto& popup = Open<Memory2ButtonManager>(MissionIngameName::Memory2Button);
    EXPECT_EQ(popup.progressText->text, "0/4");
    Press(*popup.panelImage);
    for (int hit = 0; hit < 3; ++hit) CatchLight(popup);
    EXPECT_EQ(popup.progressText->text, "3/4");
    const int wrong = popup.id == 0 ? 1 : 0;
    Press(*popup.listButton[static_cast<size_t>(wrong)]);
    EXPECT_EQ(popup.progressText->text, "0/4");
    EXPECT_TRUE(popup.failPanel->activeSelf());
    EXPECT_EQ(TaskButtons::ImageOf(popup.listButton[static_cast<size_t>(wrong)])->color(),
              palette::kTikkelRed);
    Advance(Memory2ButtonManager::kFailSeconds + Memory2ButtonManager::kNextLightDelay + 0.1);
    EXPECT_FALSE(popup.failPanel->activeSelf());
    for (int hit = 0; hit < 4; ++hit) CatchLight(popup);
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Memory2Button});
}

// One note and one correct key win; a wrong key turns red and a new tune follows; keys pressed before
// any tune only sound.
TEST_F(MemoryPuzzlesTest, APianoWrongKeyPlaysANewTune) {
    auto& popup = Open<PianoMemoryManager>(MissionIngameName::PianoMemory);
    popup.maxPianoKeyOn = 0;
    for (int i = 0; i < 3; ++i) Press(*popup.listButton[0]);
    EXPECT_EQ(popup.press, 0) << "nothing to play back yet";
    EXPECT_TRUE(reported.empty());

    ListenToTune(popup);
    const int note = popup.listID[0];
    const int wrong = note == 0 ? 1 : 0;
    Press(*popup.listButton[static_cast<size_t>(wrong)]);
    EXPECT_EQ(TaskButtons::ImageOf(popup.listButton[static_cast<size_t>(wrong)])->color(),
              palette::kTikkelRed);
    EXPECT_TRUE(popup.panel->activeSelf());
    EXPECT_FALSE(popup.randomButtonGameObject->activeSelf());
    Advance(PianoMemoryManager::kFailSeconds + PianoMemoryManager::kNoteInterval + 0.1);
    EXPECT_EQ(TaskButtons::ImageOf(popup.listButton[static_cast<size_t>(wrong)])->color(), Color::White());
    EXPECT_TRUE(popup.panel->activeSelf()) << "the new tune plays";
    Advance(PianoMemoryManager::kNoteInterval);
    EXPECT_FALSE(popup.panel->activeSelf());
    Press(*popup.listButton[static_cast<size_t>(popup.listID[0])]);
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::PianoMemory});
}

// A screen already on changes nothing; the eighth distinct screen ends the task.
TEST_F(MemoryPuzzlesTest, TheScreensEndOnTheEighthDistinctOne) {
    auto& popup = Open<CameraTiviManager>(MissionIngameName::CameraTivi);
    ASSERT_EQ(popup.listTiviButton.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        Press(*popup.listTiviButton[static_cast<size_t>(i)]);
        Press(*popup.listTiviButton[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(popup.progressButtonOpen, 7);
    EXPECT_TRUE(reported.empty());
    Press(*popup.listTiviButton[7]);
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::CameraTivi});

    auto& again = Open<CameraTiviManager>(MissionIngameName::CameraTivi);
    EXPECT_FALSE(again.IsOn(0)) << "the wall opens dark again";
    Press(*again.listTiviButton[0]);
    Advance(1.0);
    EXPECT_EQ(again.progressButtonOpen, 1);
    EXPECT_EQ(reported.size(), 1u);
}

// Eight cabinets of twelve hold a bear; an empty one opens and shuts the last one opened.
TEST_F(MemoryPuzzlesTest, AnEmptyCabinetShutsTheLastAndABearWins) {
    auto& popup = Open<FindBearManager>(MissionIngameName::FindBear);
    ASSERT_GE(popup.listButton.size(), 9u);
    EXPECT_EQ(std::count(popup.listButtonHaveBear.begin(), popup.listButtonHaveBear.end(), true), 8);
    const auto size = [&](size_t i) {
        return popup.listButton[i]->gameObject().GetComponent<RectTransform>()->size();
    };
    const auto empty = static_cast<size_t>(FirstCabinet(popup, false));
    Press(*popup.listButton[empty]);
    EXPECT_TRUE(popup.listButtonOnOrOff[empty]);
    EXPECT_EQ(size(empty), FindBearManager::kEmptySize);
    EXPECT_EQ(TaskButtons::ImageOf(popup.listButton[empty])->sprite, popup.cabinetDontHaveBear);
    Press(*popup.listButton[empty]);
    EXPECT_TRUE(reported.empty());
    const auto bear = static_cast<size_t>(FirstCabinet(popup, true));
    Press(*popup.listButton[bear]);
    EXPECT_FALSE(popup.listButtonOnOrOff[empty]) << "shut again";
    EXPECT_EQ(size(empty), FindBearManager::kClosedSize);
    EXPECT_EQ(size(bear), FindBearManager::kBearSize);
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::FindBear});

    auto& again = Open<FindBearManager>(MissionIngameName::FindBear);
    EXPECT_EQ(std::count(again.listButtonOnOrOff.begin(), again.listButtonOnOrOff.end(), true), 0);
    EXPECT_EQ(again.listButton[bear]->gameObject().GetComponent<RectTransform>()->size(),
              FindBearManager::kClosedSize)
        << "every cabinet shut for the next search";
}

// The game's one seeded generator deals every puzzle: the same seed, the same numbers and bears.
TEST_F(MemoryPuzzlesTest, TheSeedReproducesTheDeal) {
    const auto deal = [&] {
        std::vector<int> seen;
        auto& camera = Open<CameraTaskPopup>(MissionIngameName::Camera);
        for (const Ref<ButtonCameraTask>& button : camera.listBtn) seen.push_back(button->id);
        camera.HandleSafeChoice();
        auto& bears = Open<FindBearManager>(MissionIngameName::FindBear);
        for (const bool bear : bears.listButtonHaveBear) seen.push_back(bear);
        bears.HandleSafeChoice();
        Advance(0.5);
        return seen;
    };
    Random::Seed(41);
    const std::vector<int> first = deal();
    Random::Seed(41);
    EXPECT_EQ(deal(), first);
    Random::Seed(42);
    EXPECT_NE(deal(), first);
}

}  // namespace
}  // namespace tikkel
