/*
 * Checks the rules that bots and the player share: carrying and dropping keys, being caught,
 * winning and losing, race checkpoints and stuns. Each test places tagged trigger areas, puts a
 * character on them by moving its rigid body, and steps frames so that the contact takes effect.
 * The level controller is reached through static state as well as through the fixture, so it is
 * built before the characters and reset after each test. Timed rules are checked just before and
 * just after the moment they are due.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/LevelController.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterControl.h"
#include "match/world/KeyLevel.h"
#include "tests/match/actors/CharacterFixture.h"

namespace tikkel {
namespace {

using testing::CharacterFixture;

class CharacterRules : public CharacterFixture {
protected:
    void SetUp() override {
        GameObject* levelObject = engine.CreateGameObject("Level");
        level = levelObject->AddComponent<LevelController>();
        level->key_point = engine.CreateGameObject("key_point", levelObject);
    }
    // Runs before the fixture destroys the engine, so the level is reset while its objects still
    // exist, and the next test starts without it.
    void TearDown() override { LevelController::Reset(); }

    KeyLevel* Key(const char* name, Vector2 at) {
        GameObject* o = Area(name, "ItemPullDrag", at, {0.6f, 0.6f});
        // Keys lie under key_point; the drop test expects a key to return to this parent.
        o->transform().SetParent(&level->key_point->transform());
        auto* key = o->AddComponent<KeyLevel>();
        key->idIcon = 2;
        return key;
    }
    void Teleport(CharacterManager& c, Vector2 at) {
        // Moves the body rather than the transform, then steps two frames so that physics can
        // report the new overlap before the caller checks.
        c.rb2D->SetPosition(at);
        Frames(2);
    }
    LevelController* level = nullptr;
};

TEST_F(CharacterRules, WalkingIntoAKeyCarriesItAndAFullCharacterLeavesTheNextOne) {
    KeyLevel* first = Key("KeyA", {0.0f, 0.0f});
    KeyLevel* second = Key("KeyB", {3.0f, 0.0f});
    auto* bot = Make<CharacterAI>("Bot", {0.0f, 0.0f}, 1);
    Frames(2);
    EXPECT_TRUE(bot->IsCarry());
    EXPECT_EQ(bot->currentBox, 1);
    EXPECT_EQ(bot->keyDrop.Get(), first);
    // A carried key is switched off and untagged, not destroyed: keyDrop still refers to it, and a
    // drop can bring it back.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().tag(), "Untagged");
    ASSERT_EQ(level->lstCurrentKeyAIMove.size(), 1u) << "only the key still lying about is left for the bots";
    EXPECT_EQ(level->lstCurrentKeyAIMove[0].Get(), second);

    Teleport(*bot, {3.0f, 0.0f});
    // The count stays at 1 although the bot now stands on the second key, which keeps its tag and
    // stays active for others.
    EXPECT_EQ(bot->currentBox, 1);
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(second->gameObject().tag(), "ItemPullDrag");

    bot->KeyCollect();
    EXPECT_FALSE(bot->IsCarry());
    EXPECT_EQ(bot->currentBox, 0);
    EXPECT_FALSE(bot->keyDrop);
}

TEST_F(CharacterRules, ACaughtCarrierPutsItsKeyBackWhereItWas) {
    KeyLevel* key = Key("Key", {2.0f, 1.0f});
    auto* bot = Make<CharacterAI>("Bot", {2.0f, 1.0f}, 1);
    Frames(2);
    ASSERT_TRUE(bot->IsCarry());
    Teleport(*bot, {5.0f, -2.0f});
    GameObject* hand = engine.CreateGameObject("MonsterHand");
    // The hand is far from both the pickup point (2, 1) and the place of the catch (5, -2), so the
    // position checked below can only be that of the catch.
    hand->transform().SetPosition({20.0f, 20.0f});
    bot->DeadState(BossType::Plushor, hand);
    Seconds(0.5);
    EXPECT_TRUE(key->gameObject().activeSelf());
    EXPECT_EQ(key->gameObject().tag(), "ItemPullDrag");
    EXPECT_EQ(key->transform().parent(), &level->key_point->transform());
    EXPECT_NEAR(key->transform().position().x, 5.0f, 0.05f);
    EXPECT_NEAR(key->transform().position().y, -2.0f, 0.05f);
    EXPECT_FALSE(bot->keyDrop);
}

TEST_F(CharacterRules, CaughtThenCarriedAfterTheMonstersColourDelay) {
    const struct {
        BossType boss;
        double delay;
    } cases[] = {{BossType::Plushor, 0.28}, {BossType::SpindlaLimb, 0.45}, {BossType::CrattoWisp, 0.28}};
    int id = 1;
    for (const auto& c : cases) {
        auto* bot = Make<CharacterAI>("Bot", {static_cast<float>(id) * 4.0f, 0.0f}, id);
        ++id;
        Frames(2);
        GameObject* hand = engine.CreateGameObject("MonsterHand");
        bot->DeadState(c.boss, hand);
        EXPECT_TRUE(bot->IsDead());
        EXPECT_EQ(bot->gameObject().layer(), MatchLayers::kDefault) << "monsters stop seeing it at once";
        EXPECT_FALSE(bot->myBox->enabled());
        EXPECT_FALSE(bot->shadow->activeSelf());
        // For a delay of 0.28 this steps 14 frames (0.23 s), and the next 0.1 s makes 20 (0.33 s).
        // For 0.45 the counts are 24 and 30 frames, or 0.4 s and 0.5 s. The bot must gain its
        // parent between the two checks.
        Seconds(c.delay - 0.05);
        EXPECT_EQ(bot->transform().parent(), nullptr) << static_cast<int>(c.boss);
        Seconds(0.1);
        EXPECT_EQ(bot->transform().parent(), &hand->transform()) << static_cast<int>(c.boss);
        // Once carried, the bot sits on the hand itself, not at its old distance from it.
        EXPECT_EQ(bot->transform().localPosition().x, 0.0f);
        EXPECT_EQ(bot->stateAnim, STATE_ANIM_CHARACTER::CAUGHTIDLE);
        bot->SetCaughtRun();
        Frames(2);
        EXPECT_EQ(bot->stateAnim, STATE_ANIM_CHARACTER::CAUGHTRUN);
    }
}

TEST_F(CharacterRules, ADecidedCharacterCannotBeCaught) {
    auto* winner = Make<CharacterAI>("Winner", {0.0f, 0.0f}, 1);
    auto* loser = Make<CharacterAI>("Loser", {4.0f, 0.0f}, 2);
    Frames(2);
    winner->WinState();
    loser->LoseState();
    for (CharacterManager* c :
         {static_cast<CharacterManager*>(winner), static_cast<CharacterManager*>(loser)}) {
        c->DeadState(BossType::Plushor, nullptr);
        EXPECT_FALSE(c->IsDead());
        EXPECT_EQ(c->gameObject().layer(), MatchLayers::kPlayer);
    }
    // The frames give a refused catch time to show: neither the win nor the lose animation may be
    // replaced.
    Frames(2);
    EXPECT_EQ(winner->stateAnim, STATE_ANIM_CHARACTER::WIN);
    EXPECT_EQ(loser->stateAnim, STATE_ANIM_CHARACTER::LOSE);
}

TEST_F(CharacterRules, RaceCheckpointsOnlyCountUpAndOnlyThePlayerWinsAtTheFinish) {
    // The area's name carries the checkpoint number: touching "3" sets currentRoomTarget to 3. The
    // bot and the player start well to the side of x = 0, so nothing counts before the first
    // teleport.
    Area("3", "TargetPointRank", {0.0f, 10.0f});
    Area("2", "TargetPointRank", {0.0f, 20.0f});
    GameObject* finish = Area("finish", "TargetPointRank", {0.0f, 30.0f});
    GameObject* flag = engine.CreateGameObject("Flag", finish);
    flag->SetActive(false);
    auto* bot = Make<CharacterAI>("Bot", {-10.0f, 0.0f}, 1);
    Frames(2);
    Teleport(*bot, {0.0f, 10.0f});
    EXPECT_EQ(bot->currentRoomTarget, 3);
    Teleport(*bot, {0.0f, 20.0f});
    EXPECT_EQ(bot->currentRoomTarget, 3) << "a lower checkpoint does not set it back";
    Teleport(*bot, {0.0f, 30.0f});
    EXPECT_TRUE(bot->IsWin());
    // The finish has no number in its name, yet it raises the target from 3 to 4.
    EXPECT_EQ(bot->currentRoomTarget, 4);
    EXPECT_FALSE(flag->activeSelf()) << "a bot dances but decides nothing";

    auto* player = Make<CharacterControl>("Player", {-20.0f, 0.0f}, 0);
    Frames(2);
    Teleport(*player, {0.0f, 30.0f});
    EXPECT_TRUE(player->IsWin());
    EXPECT_TRUE(flag->activeSelf());
}

TEST_F(CharacterRules, AStunLastsTwoSecondsThenTheCharacterStandsAgain) {
    auto* player = Make<CharacterControl>("Player", {0.0f, 0.0f});
    Frames(2);
    player->StunnedState();
    Frames(2);
    EXPECT_EQ(player->stateAnim, STATE_ANIM_CHARACTER::STUNNED);
    // The 2 frames above and these 111 make 113, or 1.88 s; the 15 that follow make 128, or 2.13
    // s. The stun has to end between them.
    Seconds(1.85);
    EXPECT_TRUE(player->isStunned);
    Seconds(0.25);
    EXPECT_FALSE(player->isStunned);
    Frames(2);
    EXPECT_EQ(player->stateAnim, STATE_ANIM_CHARACTER::IDLE);
}

}  // namespace
}  // namespace tikkel
