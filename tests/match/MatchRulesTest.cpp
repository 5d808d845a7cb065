/*
 * Plays out the end of a night: when it counts as won or lost, who shows which state, and which
 * popup follows after which delay. Tests start a night, feed progress straight into CheckWin,
 * CheckLose or DeadState instead of acting it out, and then advance the clock. Delays are pinned
 * by looking shortly before and shortly after the popup is due. The side passed to CheckWin says
 * who made the progress, and the player wins or loses depending on which side they play.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterControl.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/world/MachineController.h"
#include "match/world/TargetKeyLevel.h"
#include "match/world/TargetMoveEndLevel.h"
#include "match/world/TrainCar.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

using test::MatchFixture;

// Kept at namespace scope because the listener is a plain function with no object to hold the
// count. SetUp must reset it, or wins would carry over from one test to the next.
int victories = 0;
void CountVictory(Component*, const std::any&) {
    ++victories;
}

class MatchRulesTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        victories = 0;
        // The fixture's TearDown clears all listeners, so this registration lasts for one test and
        // a victory is not counted twice in the next.
        EventDispatcher::RegisterListener(EventID::Victory, EventCallback(&CountVictory));
    }
    int WinningCharacters() {
        int count = 0;
        // The null check comes first because a listed character may be gone. The result is a bool,
        // so it adds 1 or 0.
        for (const auto& c : Level().listCharacter) count += c && c->isWin;
        return count;
    }
    int LosingCharacters() {
        int count = 0;
        for (const auto& c : Level().listCharacter) count += c && c->isLose;
        return count;
    }
};

TEST_F(MatchRulesTest, TheSixthKeyWinsTheKeyNightAfterTheCameraReachesTheStart) {
    StartCountdown(ModeGameType::Night1);
    // One second of travel back to the start at 10 units per second.
    camera->GetComponent<CameraController2D>()->bounds.reset();
    // The camera bounds are lifted beforehand, since a clamped camera could start closer than 10
    // units and arrive early. The checks at 0.9 s and 1.1 s then enclose the arrival after one
    // second.
    camera->SnapTo({10.0f, 0.0f});
    // The key night's target is 6, so five leaves it one short and the single key below completes
    // it.
    Rules().CheckWin(TypeCharacter::Tikkel, 5);
    EXPECT_FALSE(Rules().isWin);
    Rules().CheckWin(TypeCharacter::Tikkel, 1);
    EXPECT_TRUE(Rules().isWin);
    EXPECT_EQ(WinningCharacters(), 6);
    EXPECT_TRUE(Level().listMonster.front()->isLose);

    Advance(0.9);
    EXPECT_FALSE(Level().startPoint->winVfxPlayed);
    Advance(0.2);
    EXPECT_TRUE(Level().startPoint->winVfxPlayed);
    EXPECT_EQ(victories, 1);
    // This is 3.9 s after the win and the next step 4.2 s, so the popup comes about three seconds
    // after the camera's arrival.
    Advance(2.8);
    EXPECT_FALSE(Opened("Popup/WinPopup"));
    Advance(0.3);
    EXPECT_EQ(LastOpened(), "Popup/WinPopup");
}

TEST_F(MatchRulesTest, TheTrainNightNeedsTheExitAfterNineHits) {
    StartCountdown(ModeGameType::Night3);
    TargetMoveEndLevel* exit = Level().targetMoveEnd.Get();
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->gameObject().activeSelf());
    EXPECT_EQ(Level().listMachineIngame.size(), 3u);
    // Three machines with three hits apiece give the nine shown on the HUD.
    EXPECT_EQ(Level().listMachineIngame.front()->numberActive, 3);
    EXPECT_EQ(hud->itemDisplayTotal, 9);

    // The ninth hit meets the target but does not win. It reveals the exit and starts the train,
    // and the win waits for the exit.
    for (int hit = 0; hit < 9; ++hit) Rules().CheckWin(TypeCharacter::Tikkel, 1);
    EXPECT_FALSE(Rules().isWin);
    EXPECT_TRUE(exit->gameObject().activeSelf());
    ASSERT_TRUE(exit->wayarrow);
    EXPECT_TRUE(exit->wayarrow->activeSelf()) << "its pointer leads the way from the reveal";
    EXPECT_TRUE(Level().listTrainAnimator.front()->enabled());

    // The player's character reaches the exit.
    Rules().isTargetEnd = false;
    // An amount of 0 leaves the count at nine, so the win comes from the cleared isTargetEnd and
    // not from a tenth hit.
    Rules().CheckWin(TypeCharacter::Tikkel, 0);
    EXPECT_TRUE(Rules().isWin);
    Advance(0.05);
    EXPECT_FALSE(exit->wayarrow && exit->wayarrow->activeSelf()) << "a won night needs no pointer";
    Advance(1.55);
    EXPECT_EQ(LastOpened(), "Popup/WinPopup");
}

TEST_F(MatchRulesTest, OnTheRaceNightOnlyThePlayerShowsTheWinState) {
    StartCountdown(ModeGameType::Night4, TypeCharacter::CrattoMonster);
    // The race night's target is 1, so a single arrival decides it. The monster side asked for
    // above is overridden, which is why the first character is the player and the one winner among
    // fifteen.
    Rules().CheckWin(TypeCharacter::Tikkel, 1);
    ASSERT_TRUE(Rules().isWin);
    EXPECT_EQ(WinningCharacters(), 1);
    EXPECT_TRUE(Level().listCharacter.front()->isWin);
    for (const auto& monster : Level().listMonster) EXPECT_TRUE(monster->isLose);
    Advance(1.4);
    EXPECT_FALSE(Opened("Popup/WinModeRunTopDownPopup"));
    Advance(0.2);
    EXPECT_EQ(LastOpened(), "Popup/WinModeRunTopDownPopup");
}

TEST_F(MatchRulesTest, OnlyTheKeyNightsStartPadShowsAKey) {
    const struct {
        ModeGameType night;
        bool key;
    } cases[] = {{ModeGameType::Night1, true},
                 {ModeGameType::Night2, false},
                 {ModeGameType::Night3, false},
                 {ModeGameType::Night4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.night));
        StartCountdown(c.night);
        const auto* mat = Level().startPoint->GetComponent<SpriteRenderer>();
        ASSERT_NE(mat, nullptr);
        // Compares two truth values: the plain mat sprite must be there exactly when the night
        // shows no key.
        EXPECT_EQ(mat->sprite == LevelController::kStartMatSprite, !c.key) << mat->sprite;
    }
}

TEST_F(MatchRulesTest, AMonsterPlayerWinsOnTheLastCatch) {
    StartCountdown(ModeGameType::Night1, TypeCharacter::PlushorMonster);
    // The player is the monster here, so the list holds the five bots and no player character.
    // Four catches are not enough; the fifth empties the map.
    ASSERT_EQ(Level().listCharacter.size(), 5u);
    for (int i = 0; i < 4; ++i) Rules().CheckWin(TypeCharacter::PlushorMonster, 1);
    EXPECT_FALSE(Rules().isWin);
    Rules().CheckWin(TypeCharacter::PlushorMonster, 1);
    EXPECT_TRUE(Rules().isWin);
    EXPECT_EQ(LosingCharacters(), 5);
    EXPECT_TRUE(Level().listMonster.front()->isWin);
}

TEST_F(MatchRulesTest, AMonsterPlayerLosesWhenTheBotsFinishFirst) {
    StartCountdown(ModeGameType::Night1, TypeCharacter::SpindlaMonster);
    // Six at once meets the key target for the bots' side. The same call that would be a win for a
    // Tikkel player is a loss here, and the winning state goes to the five bots.
    Rules().CheckWin(TypeCharacter::Tikkel, 6);
    EXPECT_TRUE(Rules().isLose);
    EXPECT_FALSE(Rules().isWin);
    EXPECT_EQ(WinningCharacters(), 5);
    EXPECT_TRUE(Level().listMonster.front()->isLose);
    Advance(1.6);
    EXPECT_EQ(LastOpened(), "Popup/LosePopup");
}

struct ReviveCase {
    float timeLeft;
    const char* popup;
};

// Runs the MatchRulesTest setup once for each ReviveCase, which pairs the seconds left at the
// catch with the popup expected for them.
class ReviveTest : public MatchRulesTest, public ::testing::WithParamInterface<ReviveCase> {};

// Caught with time left: a revive only with more than ten seconds to go.
TEST_P(ReviveTest, ReviveIsOfferedOnlyWithMoreThanTenSecondsLeft) {
    StartCountdown(ModeGameType::Night2);
    // Must be set before the catch, as the time left then decides the popup. With 10.1 s a clock
    // that ran on would be below ten when the popup opens about 1.5 s later, yet the revive is
    // still offered. Exactly 10.0 is not enough.
    hud->currentTimeCountdown = GetParam().timeLeft;
    Rules().charControl->DeadState(BossType::SpindlaLimb, {});
    EXPECT_TRUE(Rules().isLose);
    Advance(1.4);
    EXPECT_FALSE(Opened(GetParam().popup));
    Advance(0.2);
    EXPECT_EQ(LastOpened(), GetParam().popup);
}

INSTANTIATE_TEST_SUITE_P(TimeLeft, ReviveTest,
                         ::testing::Values(ReviveCase{10.1f, "Popup/RevivePopup"},
                                           ReviveCase{10.0f, "Popup/LosePopup"}));

TEST_F(MatchRulesTest, ARevivedPlayerWithTheGoalMetWinsAtOnce) {
    StartCountdown(ModeGameType::Night2);
    hud->currentTimeCountdown = 30.0f;
    Rules().charControl->DeadState(BossType::SpindlaLimb, {});
    Rules().CheckWin(TypeCharacter::Tikkel, 5);  // counted, but the match is already lost
    EXPECT_FALSE(Rules().isWin);
    Advance(1.6);
    ASSERT_EQ(LastOpened(), "Popup/RevivePopup");
    // The character is revived before the event goes out. The five tasks counted during the loss
    // are still there, so no further CheckWin call is needed for the win.
    Rules().charControl->Revive();
    EventDispatcher::PostEvent(EventID::PlayerRevive, nullptr);
    EXPECT_FALSE(Rules().isLose);
    EXPECT_TRUE(Rules().isWin);
    EXPECT_TRUE(hud->countdownRunning);
}

TEST_F(MatchRulesTest, MoreTimeAtTimeOutOnlyForALivingPlayerAndOnlyOnce) {
    StartCountdown(ModeGameType::Night2);
    hud->currentTimeCountdown = 0.0f;
    // The argument true marks a loss by time running out, which is the case that can lead to the
    // offer of more time.
    Rules().CheckLose(true);
    EXPECT_TRUE(Level().listCharacter.front()->isLose);
    Advance(1.6);
    EXPECT_EQ(LastOpened(), "Popup/MoreTimePopup");
    // The flag is down once the offer has been made. The second time-out below finds it that way
    // and goes straight to the losing popup.
    EXPECT_FALSE(Rules().isMoreTime);

    // Time bought and run out again: no second offer.
    Rules().isLose = false;
    Level().listCharacter.front()->MoreTime();
    Rules().CheckLose(true);
    Advance(1.6);
    EXPECT_EQ(LastOpened(), "Popup/LosePopup");
    EXPECT_FALSE(hud->ItemCollectPanel()->activeSelf());
}

TEST_F(MatchRulesTest, NoMoreTimeForADeadPlayerAtTimeOut) {
    StartCountdown(ModeGameType::Night2);
    // Sets the flag alone instead of calling DeadState, which would already lose the match by a
    // catch and hide what the time-out does.
    Rules().charControl->isDead = true;
    hud->currentTimeCountdown = 0.0f;
    Rules().CheckLose(true);
    Advance(1.6);
    EXPECT_FALSE(Opened("Popup/MoreTimePopup"));
    EXPECT_EQ(LastOpened(), "Popup/LosePopup");
}

TEST_F(MatchRulesTest, VictoryIsDecidedOnce) {
    StartCountdown(ModeGameType::Night2);
    Rules().CheckWin(TypeCharacter::Tikkel, 5);
    ASSERT_TRUE(Rules().isWin);
    // Calls after the decision still add to the counters, 5 + 1 = 6 for tasks and 9 for catches,
    // but change no result. The side value 7 below matches neither side, so it adds to neither
    // counter.
    Rules().CheckWin(TypeCharacter::Tikkel, 1);
    Rules().CheckLose(false);
    Rules().CheckWin(TypeCharacter::CrattoMonster, 9);
    Rules().CheckWin(static_cast<TypeCharacter>(7), 1);
    EXPECT_EQ(Rules().currentCollectObject, 6);
    EXPECT_EQ(Rules().currentKillEnemy, 9);
    EXPECT_FALSE(Rules().isLose);
    Advance(3.5);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(std::count(MatchUi::Opened().begin(), MatchUi::Opened().end(), "Popup/WinPopup"), 1);
    EXPECT_FALSE(Opened("Popup/LosePopup"));
}

TEST_F(MatchRulesTest, MissionPopupsAndBoosters) {
    StartMatch(ModeGameType::Night2);
    // Neither None nor the unknown value 40 may open anything, so the menu from the start of the
    // match remains the last entry.
    Rules().activeMission = MissionIngameName::None;
    Rules().ShowMission();
    Rules().activeMission = static_cast<MissionIngameName>(40);
    Rules().ShowMission();
    EXPECT_EQ(LastOpened(), "MainUI/GamePlayMenu");
    Rules().activeMission = MissionIngameName::Wiring;
    Rules().ShowMission();
    EXPECT_EQ(LastOpened(), "MiniTask/WiringTask");

    GameObject* skill = CreateGameObject("skillDrop");
    // Starts switched off, so finding it active later proves that adding the skill turned it on.
    skill->SetActive(false);
    hud->skillDrop = skill->AddComponent<ControlButtonPlayer>();
    // Has to exist before the skills are added, because the extra seconds come from its booster
    // record.
    const RemoteConfig& remote = *CreateGameObject("RemoteConfig")->AddComponent<RemoteConfig>();
    Rules().CheckSkillAdded(SkillNameType::DropStraw);
    Rules().CheckSkillAdded(SkillNameType::MoreTime);
    EXPECT_TRUE(skill->activeSelf());
    const float extra = static_cast<float>(remote.boosterNormalConfig->MoreTimeBooster);
    EXPECT_GT(extra, 0.0f);
    EXPECT_FLOAT_EQ(hud->timeGamePlay, GamePlayMenu::kNightTime + extra) << "the booster record's seconds";
    // The night has not been started, so the clock has not run and the time left equals the raised
    // total.
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, hud->timeGamePlay);
    EXPECT_EQ(GameController::listSkillAdded,
              (std::vector<SkillNameType>{SkillNameType::DropStraw, SkillNameType::MoreTime}));
}

}  // namespace
}  // namespace tikkel
