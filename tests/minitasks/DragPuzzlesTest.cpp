#include <SDL.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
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
        EventSystem& events = EventSystem::Get();
        events.ProcessPointer(1, from, true);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            events.ProcessPointer(1, from + (to - from) * (static_cast<float>(i) / kSteps), true);
            engine.StepHeadless();
        }
        events.ProcessPointer(1, to, false);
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
        const auto& rect = *piece.gameObject().GetComponent<RectTransform>();
        const auto corners = rect.GetWorldCorners();
        const float pixelsPerUnit = (corners[2].x - corners[0].x) / rect.size().x;
        Drag(Centre(piece), Centre(piece) + by * pixelsPerUnit);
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

// Each puzzle solved by dragging reports its kind once, closes, and opens fresh for the next point.
TEST_F(DragPuzzlesTest, EachPuzzleSolvedByDragReportsOnceAndCloses) {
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

}  // namespace
}  // namespace tikkel
