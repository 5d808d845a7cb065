#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "minitasks/HintHand.h"
#include "minitasks/MiniTaskPuzzles.h"
#include "minitasks/PadDragDriver.h"
#include "minitasks/puzzles/BeverageTaskPopup.h"
#include "minitasks/puzzles/CloseBoxManager.h"
#include "minitasks/puzzles/ConveyorBeltPopup.h"
#include "minitasks/puzzles/EmptyGarbageTaskPopup.h"
#include "minitasks/puzzles/PutBoxManager.h"
#include "minitasks/puzzles/WashingMachineManager.h"
#include "minitasks/puzzles/WireManager.h"
#include "tests/minitasks/MiniTaskFixture.h"

namespace tikkel {
namespace {

// The game's own puzzle popups on the UI stack, played through the event system as a finger would,
// with a record of the completions that reach the match.
class DragPuzzlesTest : public test::MiniTaskFixture {
protected:
    Input* input = nullptr;

    void SetUp() override {
        input = engine.AddSystem(std::make_unique<Input>());
        Canvas::SetFallbackScreenSize({1920.0f, 1080.0f});
        SetUpTasks(MiniTaskPuzzles::RegisterTemplates);
    }
    template <class Popup>
    Popup& Open(MissionIngameName kind) {
        auto* popup = dynamic_cast<Popup*>(CanvasManager::Push(MissionPopupIdentifier(kind)));
        EXPECT_NE(popup, nullptr);
        Advance(0.5);  // the opening
        return *popup;
    }

    static Vector2 Centre(const Component& widget) {
        Vector2 at;
        EXPECT_TRUE(widget.gameObject().GetComponent<RectTransform>()->CenterOnScreen(at));
        return at;
    }
    // A finger pressed on `from`, moved there in small steps and lifted at `to`, one frame a step.
    void Drag(Vector2 from, Vector2 to) {
        Hold(from, to);
        Lift(to);
    }
    // The same, still pressed at `to`.
    void Hold(Vector2 from, Vector2 to) {
        EventSystem& events = EventSystem::Get();
        events.ProcessPointer(1, from, true);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            events.ProcessPointer(1, from + (to - from) * (static_cast<float>(i) / kSteps), true);
            engine.StepHeadless();
        }
    }
    void Lift(Vector2 at) {
        EventSystem::Get().ProcessPointer(1, at, false);
        engine.StepHeadless();
    }
    void Tap(Vector2 at) {
        EventSystem::Get().ProcessPointer(1, at, true);
        EventSystem::Get().ProcessPointer(1, at, false);
        engine.StepHeadless();
    }
    // Drags a piece so that it ends `by` units of its parent's space away from where it is (a popup too
    // large for the screen stands shrunk, so a unit is less than a pixel there).
    void DragBy(const Component& piece, Vector2 by) {
        Drag(Centre(piece), Centre(piece) + by * PixelsPerUnit(piece));
    }

    // The lever pulled to `below` units under its threshold mark (negative: stopped above it).
    void PullLever(LeverTaskPopup& popup, float below) {
        const float mark = popup.lever->switchFake2->transform().localPosition().y;
        DragBy(*popup.lever, {0.0f, mark - below - popup.lever->position().y});
    }
    void ShelveBox(PutBoxManager& popup, int index, Vector2 miss = {}) {
        BoxItemTaskController& box = *popup.listBox.at(index);
        DragBy(box, popup.TargetFor(index) + miss - box.position());
    }
    void TapeSeam(CloseBoxManager& popup, Vector2 miss = {}) {
        DragBy(*popup.tape, popup.targetPos->transform().localPosition() + miss - popup.tape->position());
    }

public:
    // Enter pressed and let go, as the keyboard sends it: read at the start of the next frame.
    void Confirm() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.scancode = SDL_SCANCODE_RETURN;
            event.key.keysym.sym = SDLK_RETURN;
            SDL_PushEvent(&event);
            engine.StepHeadless();
        }
    }
    // The stick held towards `by` (units of the piece's space) for as long as the pad carries it there.
    void Carry(Vector2 by) {
        const float length = by.Magnitude();
        input->SetStickOverride(by * (1.0f / length));
        Advance(length / PadDragDriver::kUnitsPerSecond);
        input->SetStickOverride(std::nullopt);
        engine.StepHeadless();
    }

    void SolveConveyorBelt() { PullLever(Open<ConveyorBeltPopup>(MissionIngameName::ConveyorBelt), 30.0f); }
    void SolveEmptyGarbage() {
        auto& popup = Open<EmptyGarbageTaskPopup>(MissionIngameName::EmptyGarbage);
        EXPECT_EQ(popup.listLeaves.size(), popup.listLeavesPos.size());
        PullLever(popup, 30.0f);
    }
    // The card swiped from where it rests to `to` units above the reader's foot (it stops at the foot).
    void Swipe(BeverageTaskPopup& popup, float to) {
        DragBy(*popup.card,
               {0.0f, popup.cardEndPos->transform().localPosition().y + to - popup.card->position().y});
        Advance(BeverageTaskPopup::kCardReturnSeconds + 0.1);
    }
    void SolveBeverage() {
        auto& popup = Open<BeverageTaskPopup>(MissionIngameName::Beverage);
        const int swipes = popup.checkCount;
        EXPECT_GE(swipes, 1);
        EXPECT_LE(swipes, 3);
        for (int i = 0; i < swipes; ++i) Swipe(popup, -60.0f);
    }
    // Drags wire `wire`'s end onto socket `socket` (same index: its own colour).
    void Connect(WireManager& popup, size_t wire, size_t socket) {
        Drag(Centre(*popup.wireObj.at(wire)), Centre(*popup.sockets.at(socket)));
    }
    void SolveWiring() {
        auto& popup = Open<WireManager>(MissionIngameName::Wiring);
        for (size_t i = 0; i < popup.wireObj.size(); ++i) Connect(popup, i, i);
    }
    void LoadWasher(WashingMachineManager& popup) {
        Tap(Centre(*popup.btnDoor));
        Drag(Centre(*popup.clothesRct), Centre(*popup.zoneGameObject->GetComponent<RectTransform>()));
        Tap(Centre(*popup.btnDoor));
    }
    void SolveWashingMachine() {
        auto& popup = Open<WashingMachineManager>(MissionIngameName::WashingMachine);
        LoadWasher(popup);
        for (Button* step : {popup.btnWater.Get(), popup.btnTime.Get(), popup.btnStart.Get()})
            Tap(Centre(*step));
    }
    void SolvePutBox() {
        auto& popup = Open<PutBoxManager>(MissionIngameName::PutBox);
        for (int i = 0; i < 3; ++i) ShelveBox(popup, i);
    }
    void SolveCloseBox() {
        auto& popup = Open<CloseBoxManager>(MissionIngameName::CloseBox);
        Tap(Centre(*popup.listLidOpen.at(1)));
        TapeSeam(popup);
    }
};

struct Puzzle {
    MissionIngameName kind;
    void (DragPuzzlesTest::*solve)();
};
const Puzzle kPuzzles[] = {
    {MissionIngameName::Wiring, &DragPuzzlesTest::SolveWiring},
    {MissionIngameName::EmptyGarbage, &DragPuzzlesTest::SolveEmptyGarbage},
    {MissionIngameName::ConveyorBelt, &DragPuzzlesTest::SolveConveyorBelt},
    {MissionIngameName::WashingMachine, &DragPuzzlesTest::SolveWashingMachine},
    {MissionIngameName::Beverage, &DragPuzzlesTest::SolveBeverage},
    {MissionIngameName::PutBox, &DragPuzzlesTest::SolvePutBox},
    {MissionIngameName::CloseBox, &DragPuzzlesTest::SolveCloseBox},
};

// The same puzzles on a window of a given size.
using DragPuzzlesOnScreen = test::OnScreen<DragPuzzlesTest>;
INSTANTIATE_TEST_SUITE_P(Screens, DragPuzzlesOnScreen, ::testing::ValuesIn(test::kScreens), test::ScreenName);

// Each puzzle solved by dragging reports its kind once, closes, and opens fresh for the next point.
TEST_P(DragPuzzlesOnScreen, EachPuzzleSolvedByDragReportsOnceAndCloses) {
    for (const Puzzle& puzzle : kPuzzles) {
        SCOPED_TRACE(std::string(ToString(puzzle.kind)));
        for (int round = 0; round < 2; ++round) {
            reported.clear();
            (this->*puzzle.solve)();
            Advance(3.0);
            EXPECT_EQ(reported, std::vector<MissionIngameName>{puzzle.kind}) << "round " << round;
            EXPECT_FALSE(Shown(puzzle.kind)) << "round " << round;
        }
    }
}

TEST_P(DragPuzzlesOnScreen, EachPuzzleReadsOnTheScreen) {
    for (const Puzzle& puzzle : kPuzzles) ExpectReadsOnTheScreen(puzzle.kind);
}

// The night's loss takes an open puzzle off at once, mid-solve, and nothing is reported.
TEST_F(DragPuzzlesTest, ALostNightRemovesAnOpenPuzzleWithoutACompletion) {
    for (const Puzzle& puzzle : kPuzzles) {
        SCOPED_TRACE(std::string(ToString(puzzle.kind)));
        reported.clear();
        CanvasManager::Push(MissionPopupIdentifier(puzzle.kind));
        Advance(0.5);
        if (auto* lever = dynamic_cast<LeverTaskPopup*>(CanvasManager::GetCurrentMenu()))
            PullLever(*lever, 30.0f);  // shaking
        EventDispatcher::PostEvent(EventID::Lose, nullptr);
        EXPECT_FALSE(Shown(puzzle.kind));
        Advance(3.0);
        EXPECT_TRUE(reported.empty());
    }
}

// The back key leaves a puzzle unsolved.
TEST_F(DragPuzzlesTest, TheBackKeyAbandonsAPuzzle) {
    for (const Puzzle& puzzle : kPuzzles) {
        SCOPED_TRACE(std::string(ToString(puzzle.kind)));
        CanvasManager::Push(MissionPopupIdentifier(puzzle.kind));
        Advance(0.5);
        CanvasManager::GetCurrentMenu()->HandleSafeChoice();
        Advance(0.5);
        EXPECT_FALSE(Shown(puzzle.kind));
    }
    EXPECT_TRUE(reported.empty());
}

// Every task, whatever its kind, can be left unsolved by the cross in its corner.
TEST_F(DragPuzzlesTest, TheCrossLeavesAnyTaskUnsolved) {
    for (int value = 1; value <= 19; ++value) {
        const auto kind = static_cast<MissionIngameName>(value);
        SCOPED_TRACE(std::string(ToString(kind)));
        auto* popup = CanvasManager::Push(MissionPopupIdentifier(kind));
        ASSERT_NE(popup, nullptr);
        Advance(0.5);
        GameObject* cross = UiFactory::FindChild(popup->gameObject(), "closeButton");
        ASSERT_TRUE(cross);
        Tap(Centre(*cross->GetComponent<RectTransform>()));
        Advance(0.5);
        EXPECT_FALSE(Shown(kind));
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(DragPuzzlesTest, TheLeverLetGoAboveItsMarkSpringsBackArmed) {
    auto& popup = Open<ConveyorBeltPopup>(MissionIngameName::ConveyorBelt);
    const Vector2 rest = popup.lever->position();
    PullLever(popup, -15.0f);
    EXPECT_EQ(popup.lever->position(), rest);
    EXPECT_TRUE(popup.lever->canCheck);
    Advance(3.0);
    EXPECT_TRUE(reported.empty());

    PullLever(popup, 0.0f);  // exactly on the mark counts
    EXPECT_EQ(popup.lever->position(), rest);
    EXPECT_FALSE(popup.lever->canCheck) << "locked once thrown";
    popup.switchBtn->onClick.Invoke();  // throwing it again does nothing
    Advance(3.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::ConveyorBelt});
}

TEST_F(DragPuzzlesTest, TheLeverIsLockedWhileThePopupOpensAndItsButtonThrowsIt) {
    auto* popup = dynamic_cast<ConveyorBeltPopup*>(CanvasManager::Push("MiniTask/ConveyorBeltTaskPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->lever->canCheck);
    Advance(0.5);
    Tap(Centre(*popup->switchBtn));
    Advance(3.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::ConveyorBelt});
}

// A lost night puts the lever, the switch and its knob back for the next opening.
TEST_F(DragPuzzlesTest, ALostNightPutsTheLeverBack) {
    auto& popup = Open<ConveyorBeltPopup>(MissionIngameName::ConveyorBelt);
    const Vector2 knob = popup.switch2->transform().localPosition();
    PullLever(popup, 30.0f);
    Advance(0.1);
    EventDispatcher::PostEvent(EventID::Lose, nullptr);
    Advance(0.5);  // the flip and the slide that were under way do not go on
    EXPECT_EQ(popup.switch1->transform().localScale().y, 1.0f);
    EXPECT_EQ(popup.switch2->transform().localPosition(), knob);
    auto& again = Open<ConveyorBeltPopup>(MissionIngameName::ConveyorBelt);
    PullLever(again, 30.0f);
    Advance(3.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::ConveyorBelt});
}

// A shrunk popup turns pixels into fractions of a unit, so the reach is tried a unit either side of it.
TEST_F(DragPuzzlesTest, ABoxSettlesOnlyWhenDroppedCloserThanItsReach) {
    auto& popup = Open<PutBoxManager>(MissionIngameName::PutBox);
    BoxItemTaskController& box = *popup.listBox.at(0);
    const Vector2 outside = popup.TargetFor(0) + Vector2{PutBoxManager::kReach + 1.0f, 0.0f};
    ShelveBox(popup, 0, {PutBoxManager::kReach + 1.0f, 0.0f});
    EXPECT_LT(Vector2::Distance(box.position(), outside), 0.1f) << "stays where dropped";
    EXPECT_TRUE(box.canCheck);
    EXPECT_EQ(popup.donePutBox, 0);

    ShelveBox(popup, 0, {0.0f, PutBoxManager::kReach - 1.0f});
    EXPECT_FALSE(box.canCheck);
    Advance(0.5);
    EXPECT_EQ(box.position(), popup.TargetFor(0)) << "settled on its mark";
    BoxItemTaskController& other = *popup.listBox.at(1);
    const Vector2 before = other.position();
    DragBy(other, popup.TargetFor(0) - before);  // onto another box's mark
    EXPECT_EQ(popup.donePutBox, 1);
    EXPECT_TRUE(other.canCheck);

    const Vector2 placed = box.position();
    DragBy(box, {-300.0f, 0.0f});  // a placed box stays put
    EXPECT_EQ(box.position(), placed);
    Advance(1.0);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(Shown(MissionIngameName::PutBox));
}

TEST_F(DragPuzzlesTest, TheTapeSticksOnlyOnceTheLidsAreShut) {
    auto& popup = Open<CloseBoxManager>(MissionIngameName::CloseBox);
    TapeSeam(popup);
    Advance(1.0);
    EXPECT_TRUE(reported.empty()) << "lids still open";
    EXPECT_TRUE(popup.tape->gameObject().activeSelf());
    EXPECT_EQ(popup.tape->position(), popup.targetPos->transform().localPosition()) << "stays where dropped";

    Tap(Centre(*popup.listLidOpen.at(0)));
    EXPECT_TRUE(popup.zoneTapeLine->activeSelf());
    for (const Ref<GameObject>& lid : popup.listLidClose) EXPECT_TRUE(lid->activeSelf());
    TapeSeam(popup, {CloseBoxManager::kReach, 0.0f});  // at the reach: too far
    Advance(1.0);
    EXPECT_TRUE(reported.empty());

    TapeSeam(popup, {0.0f, 40.0f});
    EXPECT_TRUE(popup.tapeLine->activeSelf());
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::CloseBox});
    EXPECT_FALSE(Shown(MissionIngameName::CloseBox));
}

// A swipe let go above the reader's foot warns and does not count; the card is locked on its way back.
TEST_F(DragPuzzlesTest, AShortSwipeWarnsAndDoesNotCount) {
    auto& popup = Open<BeverageTaskPopup>(MissionIngameName::Beverage);
    popup.checkCount = 1;
    Swipe(popup, 40.0f);
    EXPECT_TRUE(popup.warning->activeSelf());
    EXPECT_EQ(popup.checkCount, 1);
    EXPECT_EQ(popup.card->position().y, popup.cardStartPos->transform().localPosition().y)
        << "back at the top";
    EXPECT_TRUE(popup.card->canCheck);
    Advance(3.0);
    EXPECT_TRUE(reported.empty());

    Swipe(popup, -60.0f);
    EXPECT_FALSE(popup.warning->activeSelf());
    EXPECT_EQ(popup.notiTxt->text, "认可的。谢谢您。");
    EXPECT_FALSE(popup.card->canCheck) << "no swipes left";
    Advance(3.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Beverage});
}

// A lost night while the drink shakes puts it back on its shelf.
TEST_F(DragPuzzlesTest, ALostNightPutsTheDrinkBack) {
    auto& popup = Open<BeverageTaskPopup>(MissionIngameName::Beverage);
    std::vector<Vector2> shelf;
    for (GameObject* bottle : popup.bottlePar->transform().children())
        shelf.push_back(bottle->transform().localPosition());
    const size_t bottles = shelf.size();
    ASSERT_GT(bottles, 0u);
    popup.checkCount = 1;
    Swipe(popup, -60.0f);
    ASSERT_TRUE(popup.bottleRand);
    EXPECT_EQ(popup.bottlePar->transform().children().size(), bottles - 1) << "one drink in the slot";
    EventDispatcher::PostEvent(EventID::Lose, nullptr);
    ASSERT_EQ(popup.bottlePar->transform().children().size(), bottles);
    for (size_t i = 0; i < bottles; ++i) {
        bool found = false;
        for (GameObject* bottle : popup.bottlePar->transform().children())
            found |= bottle->transform().localPosition() == shelf[i];
        EXPECT_TRUE(found) << i;
    }
    Advance(3.0);
    EXPECT_TRUE(reported.empty());
}

// Keys and pads: confirm shuts the lids, picks up the tape, the stick carries it, confirm lets it go.
TEST_F(DragPuzzlesTest, TheBoxIsClosedWithKeysAlone) {
    auto& popup = Open<CloseBoxManager>(MissionIngameName::CloseBox);
    Confirm();
    EXPECT_TRUE(popup.canCheck) << "lids shut";
    Confirm();
    EXPECT_TRUE(popup.tape->held());
    Carry(popup.targetPos->transform().localPosition() - popup.tape->position());
    EXPECT_TRUE(reported.empty()) << "still held";
    Confirm();
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::CloseBox});
}

// Keys and pads: the card taken with confirm, carried down with the stick and let go with confirm.
TEST_F(DragPuzzlesTest, TheCardIsSwipedWithKeysAlone) {
    auto& popup = Open<BeverageTaskPopup>(MissionIngameName::Beverage);
    popup.checkCount = 1;
    const float x = popup.card->position().x;
    Confirm();
    ASSERT_TRUE(popup.card->held());
    Carry({-200.0f, popup.cardEndPos->transform().localPosition().y - popup.card->position().y - 100.0f});
    EXPECT_EQ(popup.card->position().x, x) << "the card only runs down the reader";
    EXPECT_EQ(popup.card->position().y, popup.cardEndPos->transform().localPosition().y)
        << "stopped at the foot";
    Confirm();
    Advance(3.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Beverage});
}

// The washer's steps work only in order; the door can be shut on an empty drum but that unlocks nothing,
// and once the clothes are in and the door shut it stays shut. It reports only when it has closed.
TEST_F(DragPuzzlesTest, TheWasherTakesItsStepsInOrder) {
    auto& popup = Open<WashingMachineManager>(MissionIngameName::WashingMachine);
    for (Button* step : {popup.btnWater.Get(), popup.btnTime.Get(), popup.btnStart.Get()}) Tap(Centre(*step));
    EXPECT_EQ(popup.waterLevelText->text, "----");
    EXPECT_EQ(popup.notifyText->text, "Open the door washing machine");
    Tap(Centre(*popup.btnDoor));
    EXPECT_TRUE(popup.openOrClose);
    EXPECT_EQ(popup.notifyText->text, "Put clothes in the washing machine");
    Tap(Centre(*popup.btnDoor));
    EXPECT_EQ(popup.notifyText->text, "Don't close the door");

    LoadWasher(popup);
    EXPECT_FALSE(popup.clothesOutside);
    EXPECT_EQ(popup.notifyText->text, "Select water level");
    Tap(Centre(*popup.btnDoor));
    EXPECT_FALSE(popup.openOrClose) << "the door stays shut once the clothes are in";
    Tap(Centre(*popup.btnTime));
    EXPECT_EQ(popup.timeSetText->text, "--:--") << "time before water";
    Tap(Centre(*popup.btnWater));
    EXPECT_EQ(popup.waterLevelText->text, "1200ML");
    Tap(Centre(*popup.btnTime));
    EXPECT_EQ(popup.timeSetText->text, "05:00");
    EXPECT_EQ(popup.notifyText->text, "Choose Start and Complete Task!!");
    Tap(Centre(*popup.btnStart));
    EXPECT_TRUE(reported.empty()) << "not while closing";
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::WashingMachine});
}

// A wire over another colour's socket does not connect and springs back when let go; on its own socket
// it stays, lit, and can no longer be dragged. The task reports once every wire is in and it has closed.
TEST_F(DragPuzzlesTest, AWireConnectsOnlyToItsOwnSocket) {
    auto& popup = Open<WireManager>(MissionIngameName::Wiring);
    ASSERT_EQ(popup.wireObj.size(), 4u);
    WireController& red = *popup.wireObj[0];
    Connect(popup, 0, 1);
    EXPECT_FALSE(red.done);
    EXPECT_EQ(red.position(), red.startPointWire) << "springs back";
    EXPECT_EQ(popup.completeWire, 0);

    Connect(popup, 0, 0);
    EXPECT_TRUE(red.done);
    EXPECT_TRUE(red.lightOn->activeSelf());
    EXPECT_FALSE(red.wireIn->activeSelf());
    const Vector2 plugged = red.position();
    DragBy(red, {-300.0f, 0.0f});
    EXPECT_EQ(red.position(), plugged) << "a connected wire stays";
    EXPECT_EQ(popup.completeWire, 1);

    for (size_t i = 1; i < 4; ++i) Connect(popup, i, i);
    EXPECT_TRUE(reported.empty()) << "not while closing";
    Advance(1.0);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Wiring});
}

// A lost night with leaves in the chute hands them all back, and the next opening drops a fresh set.
TEST_F(DragPuzzlesTest, ALostNightHandsTheLeavesBack) {
    auto& popup = Open<EmptyGarbageTaskPopup>(MissionIngameName::EmptyGarbage);
    ASSERT_FALSE(popup.listLeaves.empty());
    std::vector<Ref<GameObject>> leaves = popup.listLeaves;
    EventDispatcher::PostEvent(EventID::Lose, nullptr);
    for (const Ref<GameObject>& leaf : leaves) EXPECT_FALSE(leaf->activeSelf());
    Open<EmptyGarbageTaskPopup>(MissionIngameName::EmptyGarbage);
    EXPECT_EQ(popup.listLeaves.size(), leaves.size()) << "the same leaves, handed out again";
    for (const Ref<GameObject>& leaf : popup.listLeaves) EXPECT_TRUE(leaf->activeSelf());
}

// The distance from the hint hand's fingertip to a point of `space`, in the hand's own space.
float HandFrom(const HintHand& hand, const Transform& space, Vector2 local) {
    return Vector2::Distance(hand.transform().localPosition(), hand.PointFrom(space, local));
}

// Every hint hand is the pointing hand; the box puzzles act their move out with it, again and again, until
// the player's first move hides it.
TEST_F(DragPuzzlesTest, TheHintHandActsOutTheMoveUntilTheFirstMove) {
    struct Case {
        MissionIngameName kind;
        bool hand;
        const char* gesture;
    };
    for (const Case& c :
         {Case{MissionIngameName::Wiring, false, ""}, Case{MissionIngameName::EmptyGarbage, true, ""},
          Case{MissionIngameName::ConveyorBelt, true, ""}, Case{MissionIngameName::WashingMachine, false, ""},
          Case{MissionIngameName::Beverage, true, ""}, Case{MissionIngameName::PutBox, true, "PutBoxTut"},
          Case{MissionIngameName::CloseBox, true, "CloseBoxTut"}}) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        auto* popup = dynamic_cast<MiniTaskPopup*>(CanvasManager::Push(MissionPopupIdentifier(c.kind)));
        ASSERT_NE(popup, nullptr);
        Advance(0.5);
        HintHand* hand = popup->hintHand();
        ASSERT_EQ(hand != nullptr, c.hand);
        if (!hand) continue;
        EXPECT_TRUE(hand->gameObject().activeSelf());
        EXPECT_EQ(hand->gameObject().GetComponent<Image>()->sprite, HintHand::kSprite);
        EXPECT_EQ(hand->playing(), c.gesture);
        // The stops the fingertip must touch, each as the nearest it came over two rounds of the gesture.
        std::vector<std::pair<const Transform*, Vector2>> stops;
        if (auto* shelf = dynamic_cast<PutBoxManager*>(popup)) {
            const BoxItemTaskController& box = *shelf->listBox.at(0);
            stops = {{box.transform().parent(), box.position()},
                     {box.transform().parent(), shelf->TargetFor(0)}};
        } else if (auto* box = dynamic_cast<CloseBoxManager*>(popup)) {
            stops = {{&box->listLidOpen.at(0)->transform(), {}},
                     {box->tape->transform().parent(), box->tape->position()},
                     {box->targetPos->transform().parent(), box->targetPos->transform().localPosition()}};
        }
        std::vector<float> nearest(stops.size(), 1e9f);
        for (int frame = 0; frame < 60 * 8; ++frame) {
            engine.StepHeadless();
            for (size_t i = 0; i < stops.size(); ++i)
                nearest[i] = std::min(nearest[i], HandFrom(*hand, *stops[i].first, stops[i].second));
        }
        for (size_t i = 0; i < stops.size(); ++i) EXPECT_LT(nearest[i], 2.0f) << "stop " << i;

        if (auto* shelf = dynamic_cast<PutBoxManager*>(popup)) DragBy(*shelf->listBox.at(2), {-40.0f, 0.0f});
        if (auto* box = dynamic_cast<CloseBoxManager*>(popup)) Tap(Centre(*box->listLidOpen.at(1)));
        if (!stops.empty()) {
            EXPECT_FALSE(hand->gameObject().activeSelf()) << "hidden by the first move";
            EXPECT_EQ(hand->playing(), "");
        }
        popup->HandleSafeChoice();
        Advance(0.5);
    }
}

// The lever's arm follows the handle while it is dragged and the grip rides its tip, through the throw too;
// let go above the mark all three are back at rest.
TEST_F(DragPuzzlesTest, TheGripRidesTheLeverArm) {
    for (const MissionIngameName kind : {MissionIngameName::EmptyGarbage, MissionIngameName::ConveyorBelt}) {
        SCOPED_TRACE(std::string(ToString(kind)));
        reported.clear();
        auto* popup = dynamic_cast<LeverTaskPopup*>(CanvasManager::Push(MissionPopupIdentifier(kind)));
        ASSERT_NE(popup, nullptr);
        Advance(0.5);
        ASSERT_TRUE(popup->grip);
        const Transform& grip = popup->grip->transform();
        const Vector2 hub = popup->switch1->transform().localPosition();
        const float length = popup->switch1->sizeDelta().y;
        const Vector2 rest = popup->lever->position();
        EXPECT_EQ(grip.localPosition(), rest) << "the grip sits on the handle";

        const Vector2 from = Centre(*popup->lever);
        const Vector2 halfway = from + Vector2{0.0f, -length * 0.5f} * PixelsPerUnit(*popup->lever);
        Hold(from, halfway);
        EXPECT_NEAR(popup->switch1->transform().localScale().y, 0.5f, 0.02f);
        EXPECT_LT(Vector2::Distance(grip.localPosition(), popup->lever->position()), 1.0f)
            << "under the finger";
        Lift(halfway);
        EXPECT_EQ(popup->switch1->transform().localScale().y, 1.0f) << "springs back";
        EXPECT_EQ(grip.localPosition(), rest);

        PullLever(*popup, 30.0f);
        Advance(0.3);  // the flip has ended
        EXPECT_EQ(popup->switch1->transform().localScale().y, -1.0f);
        EXPECT_EQ(popup->lever->position(), rest) << "the touch area is back at rest";
        EXPECT_LT(Vector2::Distance(grip.localPosition(), hub - Vector2{0.0f, length}), 0.01f)
            << "the grip went down with the arm";
        Advance(3.0);
        EXPECT_EQ(reported, std::vector<MissionIngameName>{kind});
    }
}

// The sockets change rows at every opening, never standing in the row the board was drawn with, each lamp
// beside its own socket; the wiring is still done by colour.
TEST_F(DragPuzzlesTest, TheSocketsChangeRowsAtEveryOpening) {
    GameObject& drawn = *CreateGameObject("Drawn");
    drawn.AddComponent<RectTransform>();
    ASSERT_TRUE(UiLayoutLoader::Load(WireManager::kLayout, drawn));
    std::vector<Vector2> drawnRows;
    for (const char* colour : {"Red", "Blue", "Green", "Yellow"})
        drawnRows.push_back(
            UiFactory::FindChild(*UiFactory::FindChild(*UiFactory::FindChild(drawn, "Sockets"), colour),
                                 "Socket")
                ->GetComponent<RectTransform>()
                ->anchoredPosition());
    std::set<std::vector<float>> arrangements;
    for (int opening = 0; opening < 6; ++opening) {
        SCOPED_TRACE(opening);
        reported.clear();
        auto& popup = Open<WireManager>(MissionIngameName::Wiring);
        ASSERT_EQ(popup.sockets.size(), drawnRows.size());
        std::vector<float> rows;
        for (size_t i = 0; i < drawnRows.size(); ++i) {
            const Vector2 at = popup.sockets[i]->anchoredPosition();
            rows.push_back(at.y);
            EXPECT_NE(at, drawnRows[i]) << "socket " << i << " left in its drawn row";
            EXPECT_NE(std::find(drawnRows.begin(), drawnRows.end(), at), drawnRows.end())
                << "on one of the rows";
            const Transform& lamp = popup.wireObj[i]->lightOn->transform();
            EXPECT_NEAR(lamp.position().y, popup.sockets[i]->transform().position().y, 0.01f) << "lamp " << i;
        }
        EXPECT_EQ(std::set<float>(rows.begin(), rows.end()).size(), rows.size()) << "one socket a row";
        arrangements.insert(rows);
        for (size_t i = 0; i < popup.wireObj.size(); ++i) Connect(popup, i, i);
        Advance(1.0);
        EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Wiring});
    }
    EXPECT_GT(arrangements.size(), 1u);
}

// The clothes go in when their rectangle overlaps the drum's round mouth, wherever their centre is.
TEST_F(DragPuzzlesTest, TheClothesGoInWhenTheyOverlapTheDrum) {
    struct Drop {
        const char* where;
        Vector2 fromDrumCentre;  // the clothes' centre, in the popup's units
        bool in;
    };
    // The drum's mouth has a radius of 135; the clothes are 170 by 120.
    for (const Drop& drop :
         {Drop{"on the drum", {0, 0}, true}, Drop{"centre off, edge over the mouth", {0, 175}, true},
          Drop{"over the zone's corner, off the round mouth", {205, 180}, false},
          Drop{"beside the drum", {240, 0}, false}}) {
        SCOPED_TRACE(drop.where);
        auto& popup = Open<WashingMachineManager>(MissionIngameName::WashingMachine);
        Tap(Centre(*popup.btnDoor));
        ClothesItem& clothes = *popup.clothesRct;
        const Transform& space = *clothes.transform().parent();
        const Vector2 drum = space.InverseTransformPoint(popup.zoneGameObject->transform().position());
        DragBy(clothes, drum + drop.fromDrumCentre - clothes.position());
        EXPECT_EQ(!popup.clothesOutside, drop.in);
        EXPECT_EQ(clothes.gameObject().activeSelf(), !drop.in);
        popup.HandleSafeChoice();
        Advance(0.5);
    }
}

}  // namespace
}  // namespace tikkel
