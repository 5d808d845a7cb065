/*
 * Plays out encounters between a monster and the player's tikkel on the key night: catches,
 * decoys, hiding, revives, and the end of a match. Tests place the actors by hand around the
 * player's starting point, then step time until a condition holds or a limit runs out. Some call
 * the monster's state methods directly, so they need no referee to decide the match. The final
 * test is a plain one on the footstep volume and starts no night.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraController2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/events/EventDispatcher.h"
#include "framework/pooling/PoolingManager.h"
#include "match/monsters/MonsterCue.h"
#include "match/world/CabinetItem.h"
#include "match/world/CharacterStraw.h"
#include "match/world/DoorObject.h"
#include "tests/match/monsters/MonsterFixture.h"

namespace tikkel {
namespace {

using test::MonsterFixture;

// One monster next to the player's tikkel at the start of the key night, the bots off the map.
class BossCatchTest : public MonsterFixture {
protected:
    // The night must be running before the bots can be sent away and before the player has a
    // position to remember.
    void SetUp() override {
        MonsterFixture::SetUp();
        StartNight(ModeGameType::Night1, 5);
        SendBotsAway();
        here = Player().transform().position();
    }
    // The monster steps up beside the player.
    void MonsterBeside(float dx = 3.0f) { Place(Monster().gameObject(), here + Vector2{dx, 0.0f}); }
    bool Caught() {
        return RunUntil(3.0, [&] { return Player().IsDead(); });
    }

    // The player's position at the start of the night. It stays fixed when a test moves the
    // player, so others can still be placed by it.
    Vector2 here;
};

TEST_F(BossCatchTest, TheCatchShakesTheViewAndShowsOnScreen) {
    MonsterBeside();
    // A miss may come first; the next grab catches.
    ASSERT_TRUE(RunUntil(8.0, [&] { return Player().IsDead(); }));
    EXPECT_TRUE(Monster().soundCue->Showing());
    // The shake moves the rig away from the centre of the view, and it needs a moment of game time
    // before the two differ.
    Advance(0.05);
    const CameraController2D& rig = *camera->GetComponent<CameraController2D>();
    EXPECT_NE(rig.transform().position(), rig.viewCenter());
}

// Uses the cabinet nearest to the start. The monster then waits beside it for 10 s, longer than
// the 8 s in which other tests expect a catch.
TEST_F(BossCatchTest, APlayerInACabinetIsNeverCaught) {
    CabinetItem* cabinet = nullptr;
    float nearest = 1e9f;
    for (CabinetItem* c : engine.FindObjectsOfType<CabinetItem>()) {
        const float d = Vector2::Distance(c->transform().position(), here);
        if (d < nearest) nearest = d, cabinet = c;
    }
    ASSERT_NE(cabinet, nullptr);
    Place(Player().gameObject(), cabinet->ExitPoint(CharacterControl::kBodyRadius));
    Advance(0.1);
    Player().CabinetHide();
    // Without this check the test could go on with a player who never got into the cabinet, and a
    // later failure would point at the monster.
    ASSERT_TRUE(Player().IsHidden());
    Place(Monster().gameObject(), cabinet->ExitPoint(1.5f));
    Advance(10.0);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_NE(Monster().state_machine, STATEBOSS_MACHINE::RUN);
    // The monster may have no target or chase something else; it must just not be after the
    // player.
    EXPECT_FALSE(Monster().targetPursue && Monster().targetPursue.Get() == &Player().gameObject());
}

TEST_F(BossCatchTest, AStrawDecoyInReachIsCaughtInsteadAndTheMonsterWalksOn) {
    // The player stands well away; the decoy stands next to the monster.
    Place(Player().gameObject(), here + Vector2{0.0f, 40.0f});
    // The decoy takes the player's old place, so the monster put beside it has the decoy in reach
    // and the player 40 units off.
    GameObject* decoy = PoolingManager::Instance().GetObject(NamePrefabPool::CharacterStraw, here);
    ASSERT_NE(decoy, nullptr);
    decoy->GetComponent<CharacterStraw>()->InitData(3, "Decoy", true);
    MonsterBeside(2.5f);
    ASSERT_TRUE(RunUntil(1.0, [&] { return Monster().isAttack; }));
    EXPECT_TRUE(decoy->GetComponent<CharacterStraw>()->IsCaught());
    // The decoy is caught yet never becomes something to carry: the attack ends in the slip
    // animation, and the monster goes back to walking with empty hands.
    EXPECT_FALSE(Monster().targetAction);
    ASSERT_TRUE(RunUntil(0.5, [&] { return Monster().stateAnim == STATE_ANIM_BOSS::ATTACKSLIP; }));
    ASSERT_TRUE(RunUntil(3.0, [&] { return !Monster().isAttack; }));
    EXPECT_EQ(Monster().state_machine, STATEBOSS_MACHINE::WALK);
    EXPECT_FALSE(Monster().isCarry);
}

// The checks follow Revive with no time stepped between, so the monster must let go within the
// call itself. The player must also leave the monster's carrying point, or it would go on moving
// with the monster.
TEST_F(BossCatchTest, ReviveFreesTheMonsterCarryingThePlayer) {
    MonsterBeside();
    ASSERT_TRUE(RunUntil(8.0, [&] { return Monster().IsCarrying(); }));
    Player().Revive();
    EXPECT_FALSE(Monster().isCarry);
    EXPECT_FALSE(Monster().characterCaught);
    EXPECT_EQ(Monster().state_machine, STATEBOSS_MACHINE::IDLE);
    EXPECT_NE(Player().transform().parent(), &Monster().posCaught_character->transform());
}

TEST_F(BossCatchTest, AMonsterCarryingABotKeepsItWhenThePlayerIsRevived) {
    Place(Player().gameObject(), here + Vector2{0.0f, 40.0f});
    CharacterManager& bot = *Level().listCharacter.at(1);
    // The bot has to be active before it can be caught, so it is switched on and then put within
    // the monster's reach.
    bot.gameObject().SetActive(true);
    Place(bot.gameObject(), here);
    MonsterBeside();
    ASSERT_TRUE(RunUntil(8.0, [&] { return Monster().IsCarrying(); }));
    // The event is posted directly because the player was never caught here. It reaches a monster
    // that is carrying someone else, which must compare whom it holds before letting go.
    EventDispatcher::PostEvent(EventID::PlayerRevive, nullptr, 0);
    EXPECT_TRUE(Monster().IsCarrying());
    EXPECT_EQ(Monster().characterCaught.Get(), &bot);
}

// One case: the time on the clock at the catch and the popup that should follow.
struct CaughtWithTimeLeft {
    float secondsLeft;
    const char* popup;
};
class CaughtPopupTest : public BossCatchTest, public ::testing::WithParamInterface<CaughtWithTimeLeft> {};

// Caught by a monster with more than 10 s left, the player is asked whether to revive.
TEST_P(CaughtPopupTest, ACaughtPlayerIsOfferedTheReviveOnlyWithMoreThanTenSecondsLeft) {
    // The clock is set before the monster steps up, so the time left is already in place when the
    // catch comes.
    hud->currentTimeCountdown = GetParam().secondsLeft;
    MonsterBeside();
    ASSERT_TRUE(RunUntil(8.0, [&] { return Player().IsDead(); }));
    Advance(1.7);  // the lose popup waits 1.5 s
    EXPECT_EQ(LastOpened(), GetParam().popup);
}

// One value on each side of the 10 s limit: 30 s leads to the revive popup, 8 s straight to the
// lose popup.
INSTANTIATE_TEST_SUITE_P(TimeLeft, CaughtPopupTest,
                         ::testing::Values(CaughtWithTimeLeft{30.0f, "Popup/RevivePopup"},
                                           CaughtWithTimeLeft{8.0f, "Popup/LosePopup"}));

// The monster starts 20 units off so that no catch mixes with the state set by hand. Once lost, a
// later win is ignored, and MoreTime is what sets the monster moving again.
TEST_F(BossCatchTest, AMatchLostByTheMonstersFreezesThemUntilMoreTime) {
    MonsterBeside(20.0f);
    Advance(0.5);
    BossAI& monster = Monster();
    monster.LoseState();
    EXPECT_TRUE(monster.isLose);
    EXPECT_FALSE(monster.aiPath->canMove);
    Advance(0.3);
    EXPECT_EQ(monster.stateAnim, STATE_ANIM_BOSS::LOSE);
    const Vector2 frozen = monster.transform().position();
    Advance(2.0);
    // A small drift is allowed over the 2 s; after MoreTime it must cover more than 1 unit from
    // this same spot.
    EXPECT_LT(Vector2::Distance(monster.transform().position(), frozen), 0.05f);
    monster.WinState();  // decided already
    EXPECT_FALSE(monster.isWin);
    monster.MoreTime();
    EXPECT_FALSE(monster.isLose);
    Advance(3.0);
    EXPECT_GT(Vector2::Distance(monster.transform().position(), frozen), 1.0f);
}

TEST_F(BossCatchTest, AWonMatchStopsAMonsterWithoutANewAnimation) {
    BossAI& monster = Monster();
    Place(Player().gameObject(), here + Vector2{0.0f, 40.0f});
    Advance(1.0);
    const STATE_ANIM_BOSS before = monster.stateAnim;
    monster.WinState();
    // The monster gets a second to come to rest before its position is taken, so slowing down does
    // not count as moving.
    Advance(1.0);
    const Vector2 stopped = monster.transform().position();
    Advance(1.0);
    EXPECT_EQ(monster.stateAnim, before);
    EXPECT_LT(Vector2::Distance(monster.transform().position(), stopped), 0.05f);
}

// Detection needs no line of sight, the attack does: behind a wall the player is chased, not grabbed.
TEST_F(BossCatchTest, APlayerBehindAWallInReachIsPursuedButNotAttacked) {
    // Looks for a wall at most 1.5 wide and at least 8 high: thin enough to keep both sides in
    // reach, and long enough that the monster can't quickly walk round it.
    const BoxCollider2D* wall = nullptr;
    for (BoxCollider2D* box : engine.FindObjectsOfType<BoxCollider2D>())
        if (box->gameObject().CompareTag("Wall") && box->size().x <= 1.5f && box->size().y >= 8.0f) {
            wall = box;
            break;
        }
    ASSERT_NE(wall, nullptr) << "the key night's map has a long thin upright wall";
    const Vector2 at = wall->transform().position();
    const float half = wall->size().x * 0.5f;
    // The two stand 0.6 and 0.8 from opposite faces. With a wall 1 wide their centres are 2.4
    // apart, closer than the 3 units from which other tests get a catch, so distance is not what
    // prevents the attack.
    Place(Player().gameObject(), at - Vector2{half + 0.6f, 0.0f});
    Place(Monster().gameObject(), at + Vector2{half + 0.8f, 0.0f});
    ASSERT_TRUE(RunUntil(0.5, [&] { return Monster().isRun; }));
    EXPECT_EQ(Monster().targetPursue.Get(), &Player().gameObject());
    EXPECT_TRUE(Monster().lstTargetAttack.empty());
    EXPECT_FALSE(Monster().isAttack);
    EXPECT_FALSE(Player().IsDead());
}

// The referee's win shake and each kind's catch shake are presets of the match camera.
TEST_F(BossCatchTest, TheMatchCameraHasTheWinShakeAndOneShakePerMonsterKind) {
    CameraController2D& rig = *camera->GetComponent<CameraController2D>();
    ASSERT_FALSE(rig.shakePresets.empty());
    EXPECT_EQ(rig.shakePresets[CameraController::kShakeWin].name, "Win");
    for (const BossType kind : {BossType::Plushor, BossType::SpindlaLimb, BossType::CrattoWisp}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Shake reports whether it found the preset, so a monster kind without one fails here
        // under its own trace.
        EXPECT_TRUE(rig.Shake(CameraController::ShakeNameFor(kind)));
    }
    EXPECT_TRUE(rig.Shake(CameraController::kShakeWin));
    Advance(0.1);
    EXPECT_NE(rig.transform().position(), rig.viewCenter());
}

TEST(BossSoundTest, FootstepsGrowLouderAsAMonsterNears) {
    float last = 0.0f;
    // Starts 2 units beyond hearing and walks inwards, so the silent stretch is covered too. Each
    // volume may equal the one before but never drop below it.
    for (float distance = BossManager::kHearingDistance + 2.0f; distance >= 0.0f; distance -= 1.0f) {
        const float volume = BossManager::FootstepVolume(distance);
        EXPECT_GE(volume, last) << distance;
        last = volume;
    }
    // The limits are exact: silent right at the hearing distance, and full volume by 1 unit away.
    EXPECT_EQ(BossManager::FootstepVolume(BossManager::kHearingDistance), 0.0f);
    EXPECT_EQ(BossManager::FootstepVolume(1.0f), 1.0f);
}

}  // namespace
}  // namespace tikkel
