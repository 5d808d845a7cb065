/*
 * Checks the goals of the task night and the machine night: mission points that are reserved,
 * finished and counted, and machines whose hits open an exit. Tests adjust the level description
 * first, then call StartNight, then act by moving the player, posting a completion event or
 * hitting a machine. The results are read from three places that have to agree: the goal object
 * itself, the shared count and win flag in Rules(), and the HUD.
 */
#include <gtest/gtest.h>

#include "data/catalogues/MissionIngameData.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventDispatcher.h"
#include "match/actors/CharacterAI.h"
#include "match/world/MachineController.h"
#include "match/world/MissionInGameController.h"
#include "match/world/TargetMoveEndLevel.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

class GoalObjectsTest : public test::WorldFixture {
protected:
    // Indexes follow the level's mission list, so changes to the order of description.missions
    // shift what the tests address.
    MissionInGameController& Point(size_t i) { return *Level().listMissionIngame[i]; }
    // Posts the completion event with no sender; the task name alone decides which point
    // completes.
    void Finish(MissionIngameName name) {
        EventDispatcher::PostEvent(EventID::MissionCompleled, nullptr, name);
    }
};

TEST_F(GoalObjectsTest, MissionPointsAreOpenOnlyOnTheTaskNight) {
    // Hiding the third point makes no difference on this night: it is expected to be open like the
    // other two.
    description.missions[2].hide = true;
    StartNight(ModeGameType::Night2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Point(i).myBox->enabled()) << i;
        EXPECT_NE(Point(i).missionIngameName, MissionIngameName::None) << "random points drew a task";
    }
}

TEST_F(GoalObjectsTest, OnOtherNightsMissionPointsAreSceneryOrGone) {
    description.missions[2].hide = true;
    StartNight(ModeGameType::Night1);
    EXPECT_FALSE(Point(1).myBox->enabled());
    EXPECT_TRUE(Point(1).gameObject().activeSelf());
    EXPECT_FALSE(Point(2).gameObject().activeSelf()) << "a hidden point leaves the map";
}

// The player on a point reserves it and gets the mission button; walking off frees it, even when a
// bot had reserved it and was caught there.
TEST_F(GoalObjectsTest, StandingOnAPointReservesItAndWalkingOffFreesIt) {
    // Set before StartNight, as the test reads the mission button, which has to exist by the time
    // the player steps on the point.
    hudFromTemplate = true;
    StartNight(ModeGameType::Night2);
    MissionInGameController& point = Point(1);  // CloseBox at (-6, 8)
    Place(Player(), {-6, 8});
    EXPECT_TRUE(point.waiting);
    EXPECT_EQ(Rules().activeMission, MissionIngameName::CloseBox);
    EXPECT_TRUE(hud->missionButton->gameObject().activeSelf());
    Rules().ShowMission();
    EXPECT_EQ(LastOpened(), "MiniTask/CloseBox");

    Place(Player(), {0, -4});
    EXPECT_FALSE(point.waiting);
    EXPECT_EQ(Rules().activeMission, MissionIngameName::None);
    EXPECT_FALSE(hud->missionButton->gameObject().activeSelf());

    // Setting the flag by hand stands for a reservation nobody will release. The first visit gets
    // no button, but leaving clears the flag, so the second visit gets one.
    point.waiting = true;  // a bot stood here and was caught
    Place(Player(), {-6, 8});
    EXPECT_FALSE(hud->missionButton->gameObject().activeSelf()) << "reserved by someone else";
    Place(Player(), {0, -4});
    Place(Player(), {-6, 8});
    EXPECT_TRUE(hud->missionButton->gameObject().activeSelf()) << "freed when the player walked off";
}

// A finished task completes only its own point, ticks its slot and row, and five of them win the night.
TEST_F(GoalObjectsTest, FinishedTasksCompleteTheirPointsAndFiveWinTheNight) {
    // Three more points without a fixed task, at x = -16, -13 and -10, bring the fixture's three
    // up to six. That leaves one to spare beyond the five needed to win.
    for (int i = 0; i < 3; ++i)
        description.missions.push_back({test::FixtureBox({-16.0f + 3.0f * i, -9.0f}, {2, 2}, 40 + i),
                                        MissionIngameName::None,
                                        true,
                                        false,
                                        {}});
    StartNight(ModeGameType::Night2);
    EXPECT_EQ(hud->tasks.taskSlotlist.size(), 6u) << "a row per point";
    MissionInGameController& closeBox = Point(1);
    // This point draws its task at random, so the name is read back after the start instead of
    // being written into the test.
    const MissionIngameName other = Point(0).missionIngameName;
    Finish(other);
    EXPECT_TRUE(Point(0).completed);
    EXPECT_FALSE(closeBox.completed) << "a bot's task elsewhere leaves this point alone";
    EXPECT_FALSE(Point(0).myBox->enabled());
    EXPECT_EQ(Rules().currentCollectObject, 1);
    Finish(other);  // a repeat counts nothing
    EXPECT_EQ(Rules().currentCollectObject, 1);

    int rowsDone = 0;
    // Rows with a total of zero are skipped, since 0 of 0 would otherwise pass as finished.
    for (const auto& row : hud->tasks.taskSlotlist)
        if (row && row->processAmongTotal > 0 && row->processAmongCurrent == row->processAmongTotal)
            ++rowsDone;
    EXPECT_EQ(rowsDone, 1) << "its task row is ticked";

    // Point 0 is already done, so points 1 to 4 take the count from 1 to 5. Checking isWin before
    // each one also proves that four tasks are not enough.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(Rules().isWin);
        Finish(Point(i).missionIngameName);
    }
    EXPECT_TRUE(Rules().isWin) << "five tasks win the task night";
}

TEST_F(GoalObjectsTest, ATaskReportedAfterALostNightWinsNothing) {
    StartNight(ModeGameType::Night2);
    // The loss has to come before the task is reported: the point still records its completion,
    // but the night's result no longer changes.
    Rules().CheckLose(true);
    Finish(Point(1).missionIngameName);
    EXPECT_TRUE(Point(1).completed) << "the point still shows done";
    EXPECT_FALSE(Rules().isWin);
}

// Three hits finish a machine (a fourth only clanks); nine hits over the three machines open the exit,
// and reaching it wins the night.
TEST_F(GoalObjectsTest, MachinesCountTheirHitsAndNineOpenTheExit) {
    StartNight(ModeGameType::Night3);
    ASSERT_EQ(Level().listMachineIngame.size(), 3u);
    TargetMoveEndLevel& exit = *Level().targetMoveEnd;
    EXPECT_FALSE(exit.gameObject().activeSelf());
    MachineController& first = *Level().listMachineIngame.front();
    // Taken before the first hit, because the lever's final position is measured as a drop of 0.6
    // from here, with the fourth hit adding nothing.
    const float leverStart = first.control->transform().localPosition().y;
    for (int hit = 0; hit < 4; ++hit) {
        CharacterManager::HitTarget(first.gameObject());
        Advance(0.3);
    }
    EXPECT_TRUE(first.Finished());
    EXPECT_EQ(Rules().currentCollectObject, 3) << "the fourth hit counted nothing";
    EXPECT_EQ(hud->itemDisplayCurrent, 3);
    EXPECT_NEAR(first.control->transform().localPosition().y, leverStart - 0.6f, 0.01f);
    EXPECT_FALSE(first.myBox->enabled());
    EXPECT_TRUE(first.electric->activeSelf());
    EXPECT_EQ(first.spr_original.front()->sprite, first.spr_done.front());

    // The other two machines are advanced directly, without a hit or a wait between steps: 2 * 3 =
    // 6 on top of the first machine's 3 gives 9.
    for (size_t m = 1; m < 3; ++m)
        for (int hit = 0; hit < 3; ++hit) Level().listMachineIngame[m]->UpdateProcess();
    EXPECT_EQ(Rules().currentCollectObject, 9);
    EXPECT_TRUE(exit.gameObject().activeSelf());
    EXPECT_FALSE(Rules().isWin) << "the exit is still to reach";
    Place(Player(), exit.transform().position());
    EXPECT_TRUE(Rules().isWin);
}

TEST_F(GoalObjectsTest, PointersLeadToOpenGoalsInTheLastThirtySeconds) {
    StartNight(ModeGameType::Night3);
    MachineController& machine = *Level().listMachineIngame.front();
    machine.CheckPointMachine();
    EXPECT_FALSE(machine.pointerShown);
    // Exactly 30 seconds left already counts as the last stretch, so this pins the inclusive edge
    // of the limit. The check is called by hand after each change, so the pointer is read straight
    // away.
    hud->currentTimeCountdown = 30.0f;
    machine.CheckPointMachine();
    EXPECT_TRUE(machine.pointerShown);
    for (int hit = 0; hit < 3; ++hit) machine.UpdateProcess();
    machine.CheckPointMachine();
    EXPECT_FALSE(machine.pointerShown) << "a finished machine needs no pointer";
}

}  // namespace
}  // namespace tikkel
