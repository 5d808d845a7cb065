#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/PopupAnimatorController.h"
#include "minitasks/MiniTaskStandIn.h"
#include "tests/minitasks/MiniTaskFixture.h"

namespace tikkel {
namespace {

// The UI stack with every task's stand-in popup, and a record of the completions posted.
class MiniTaskPopupTest : public test::MiniTaskFixture {
protected:
    void SetUp() override { SetUpTasks(MiniTaskStandIn::RegisterTemplates); }
    MiniTaskStandIn& Open(MissionIngameName kind) {
        auto* popup = dynamic_cast<MiniTaskStandIn*>(CanvasManager::Push(MissionPopupIdentifier(kind)));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static void Press(MiniTaskStandIn& popup) { popup.btnDone->onClick.Invoke(); }
};

// Solving a task reports its kind as the closing begins, with clicks blocked until the popup has gone.
TEST_F(MiniTaskPopupTest, SolvingReportsTheKindAndThePopupLeavesAfterItsClose) {
    MiniTaskStandIn& popup = Open(MissionIngameName::Camera);
    Advance(0.5);
    Press(popup);
    EXPECT_EQ(reported, std::vector<MissionIngameName>{MissionIngameName::Camera});
    Advance(0.05);
    EXPECT_TRUE(Shown(MissionIngameName::Camera)) << "closing";
    EXPECT_TRUE(popup.popupAnimatorController->blockClickObj->activeSelf());
    Press(popup);
    Advance(0.5);
    EXPECT_EQ(reported.size(), 1u) << "one report per solve";
    EXPECT_FALSE(Shown(MissionIngameName::Camera));
}

TEST_F(MiniTaskPopupTest, WiringAndWashingReportOnlyOnceClosed) {
    for (const MissionIngameName kind : {MissionIngameName::Wiring, MissionIngameName::WashingMachine}) {
        reported.clear();
        MiniTaskStandIn& popup = Open(kind);
        Advance(0.5);
        Press(popup);
        EXPECT_TRUE(reported.empty()) << static_cast<int>(kind);
        Advance(0.5);
        EXPECT_EQ(reported, std::vector<MissionIngameName>{kind});
        EXPECT_FALSE(Shown(kind));
    }
}

// A lost night takes the popup off at once and nothing is reported; a task solved once the night is
// already lost reports nothing either and waits for the loss to take it off.
TEST_F(MiniTaskPopupTest, ALostNightRemovesThePopupWithoutAReport) {
    MiniTaskStandIn& popup = Open(MissionIngameName::RebootWifi);
    Advance(0.5);
    lost = true;
    Press(popup);
    Advance(0.5);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(Shown(MissionIngameName::RebootWifi));
    EventDispatcher::PostEvent(EventID::Lose, nullptr);
    EXPECT_FALSE(Shown(MissionIngameName::RebootWifi)) << "gone at once, no animation";
    EXPECT_TRUE(reported.empty());
}

// The hint hand shows when the first opening ends and only then; the first move hides it, and another
// task's first move hides it too.
TEST_F(MiniTaskPopupTest, TheHintHandShowsOnceAndAnyFirstMoveHidesIt) {
    MiniTaskStandIn& popup = Open(MissionIngameName::MonitorTree);
    GameObject& hand = *popup.handTut;
    EXPECT_FALSE(hand.activeSelf()) << "not while opening";
    popup.PlayerMoved(false);  // a move during the opening
    Advance(0.5);
    EXPECT_TRUE(hand.activeSelf()) << "still shown when the opening ends";

    MiniTaskStandIn& other = Open(MissionIngameName::ChangeTemperature);
    Advance(0.5);
    other.PlayerMoved(true);
    EXPECT_FALSE(hand.activeSelf()) << "another task's first move hides it";

    CanvasManager::PopSelf(&popup);
    Open(MissionIngameName::MonitorTree);
    Advance(0.5);
    EXPECT_FALSE(hand.activeSelf()) << "the same popup object shows its hand only once";
}

TEST_F(MiniTaskPopupTest, EveryKindOpensItsOwnPopup) {
    for (int value = 1; value <= 19; ++value) {
        const auto kind = static_cast<MissionIngameName>(value);
        EXPECT_EQ(Open(kind).missionIngameName, kind) << value;
    }
}

}  // namespace
}  // namespace tikkel
