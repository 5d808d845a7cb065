/*
 * Lets the computer-driven characters act on the fixture map and checks their choices: roaming,
 * fleeing, mission points, keys, cabinets, stuns, machines and the steering of the player's own
 * character. A typical test starts a night through Play, moves the monster out of the way, parks
 * the other bots and puts one bot beside the thing it should react to. It then advances the clock
 * and reads the bot's flags, its destination and the state of the object. The bots share the
 * level's lists and objects, so a bot left walking about could disturb the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/system/Random.h"
#include "match/MatchLayers.h"
#include "match/actors/AutoPilot.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterControl.h"
#include "match/tools/RopeControl.h"
#include "match/ui/SingleJoystick.h"
#include "match/world/CabinetItem.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"
#include "match/world/MissionInGameController.h"
#include "match/world/TargetKeyLevel.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

using test::MatchFixture;

// The bots on the fixture map, playing from the start of the countdown.
class BotTest : public MatchFixture {
protected:
    // Reseeds so that the draws of a night do not depend on what SetUp used up. The actors spawn
    // while the bots are still held, and botsPlay is switched on afterwards; the short advance
    // gives them their first decisions. TearDown sets botsPlay to true again by itself.
    void Play(ModeGameType night) {
        Random::Seed(21);
        StartCountdown(night);
        CharacterAI::botsPlay = true;
        Advance(0.05);
    }
    // Index 0 is the player, so callers pass 1 or higher. The cast is unchecked, whereas at()
    // throws for an index past the end.
    CharacterAI& Bot(size_t i) { return *static_cast<CharacterAI*>(Level().listCharacter.at(i).Get()); }
    BossManager& Monster() { return *Level().listMonster.at(0); }
    // Moves the transform and the physics body together. If the body stayed behind, the next
    // physics step could bring the actor back to its old place.
    static void Put(Component& actor, Vector2 at) {
        actor.transform().SetPosition(at);
        if (auto* body = actor.GetComponent<Rigidbody2D>()) body->SetPosition(at);
    }
    // Keeps a bot out of the way of a test about another one.
    void Park(size_t i) {
        // Spreads the parked bots one unit apart along the bottom of the room, so bot 2 stands at
        // (-15, -10). Both the idle state and the stopped path are needed, and a test that wants
        // the bot back has to undo both.
        Put(Bot(i), {-17.0f + static_cast<float>(i), -10.0f});
        Bot(i).state_machine = STATECHARACTER_MACHINE::IDLE;
        Bot(i).aiPath->canMove = false;
    }
    void ParkAllBut(size_t keep) {
        for (size_t i = 1; i < Level().listCharacter.size(); ++i)
            if (i != keep) Park(i);
    }
};

class BotNightTest : public BotTest, public ::testing::WithParamInterface<ModeGameType> {};

TEST_P(BotNightTest, FiveBotsLeaveTheStart) {
    Play(GetParam());
    // Far outside the 40 x 24 room, so the monster cannot frighten or catch anyone. Other tests
    // use the same spot.
    Put(Monster(), {100.0f, 100.0f});
    ASSERT_EQ(Level().listCharacter.size(), 6u);
    Advance(3.0);
    int walked = 0;
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(Bot(i).state_machine, STATECHARACTER_MACHINE::MOVEAI);
        // The base speed is 8.0 - 2.5 = 5.5, and the bot's own plusSpeed comes on top. With a
        // plusSpeed of 0.5 the result would be 6.0.
        EXPECT_FLOAT_EQ(Bot(i).aiPath->maxSpeed, Bot(i).plusSpeed + 8.0f - 2.5f);
        // Off towards a roaming point, unless the one it drew lay beside the start.
        const Vector2 at = Bot(i).transform().position();
        if (Vector2::Distance(at, {0.0f, -2.5f}) > 2.0f || Vector2::Distance(at, Bot(i).Destination()) < 1.5f)
            ++walked;
    }
    EXPECT_EQ(walked, 5);
}

INSTANTIATE_TEST_SUITE_P(TaskNights, BotNightTest,
                         ::testing::Values(ModeGameType::Night1, ModeGameType::Night2, ModeGameType::Night3));

TEST_F(BotTest, TheEscapePointLiesBeyondTheMonsterAndTheDrawIsBounded) {
    Play(ModeGameType::Night1);
    CharacterAI& bot = Bot(1);
    Put(bot, {0.0f, 0.0f});
    const struct {
        float monsterX;
        bool left;  // the point must lie left of the monster
    } cases[] = {{5.0f, true}, {-5.0f, false}, {12.0f, true}, {-12.0f, false}};
    for (const auto& c : cases)
        for (int draw = 0; draw < 20; ++draw) {
            // The bot stands at x = 0. With the monster at 5 a point must have x below 5, so it
            // lies on the bot's side of the monster but may still be to the right of the bot. The
            // point is random, hence twenty draws per case.
            const Vector2 point = bot.GetPosEscape({c.monsterX, 0.0f});
            EXPECT_TRUE(c.left ? point.x < c.monsterX : point.x > c.monsterX) << c.monsterX;
        }
    // No free cell lies beyond a monster at the map's far edge: the draw still ends, on a free cell.
    Put(bot, {-25.0f, 0.0f});
    // The bot is left of the monster, so the point should have x below -24, but the room ends at
    // -20. No cell can qualify, and a draw without a limit would never return.
    const Vector2 point = bot.GetPosEscape({-24.0f, 0.0f});
    EXPECT_NE(std::find(Level().listPosGrid.begin(), Level().listPosGrid.end(), point),
              Level().listPosGrid.end());
}

TEST_F(BotTest, ABotFleesFromAMonsterButNotFromOneCarryingItsCatch) {
    Play(ModeGameType::Night1);
    ParkAllBut(1);
    CharacterAI& bot = Bot(1);
    Put(bot, {-4.0f, -6.0f});
    Put(Monster(), {2.0f, -6.0f});
    Advance(0.1);
    EXPECT_TRUE(bot.runEscape);
    EXPECT_EQ(bot.bossTarget.Get(), &Monster());
    EXPECT_LT(bot.Destination().x, 2.0f) << "it runs away to the far side of the monster";

    // Another bot caught and held by the monster: a bot seeing it is not frightened.
    CharacterAI& caught = Bot(2);
    caught.DeadState(BossType::Plushor, &Monster().gameObject());
    Advance(0.5);
    // The catch takes a moment to become a carry. Without this check the witness test below could
    // run against a monster that is still free to frighten it.
    ASSERT_TRUE(BotBrain::IsCarrying(Monster()));
    CharacterAI& witness = Bot(3);
    witness.state_machine = STATECHARACTER_MACHINE::MOVEAI;
    witness.aiPath->canMove = true;
    // Five units from where the monster was put, nearer than the six at which the first bot fled.
    // Distance therefore does not explain its calm.
    Put(witness, {-3.0f, -6.0f});
    Advance(0.1);
    EXPECT_FALSE(witness.runEscape);

    // A bot walking to a mission point does not look round at all.
    CharacterAI& busy = Bot(4);
    busy.state_machine = STATECHARACTER_MACHINE::MOVEAI;
    busy.aiPath->canMove = true;
    busy.runToMission = true;
    Put(busy, {-4.0f, -7.0f});
    Advance(0.1);
    EXPECT_FALSE(busy.runEscape);
}

TEST_F(BotTest, TheFirstOfTwoBotsAtAFreeMissionPointDoesItAndTheSecondWalksOn) {
    Play(ModeGameType::Night2);
    Put(Monster(), {100.0f, 100.0f});
    ParkAllBut(1);
    MissionInGameController& point = *Level().listMissionIngame[0];
    CharacterAI& first = Bot(1);
    // Stands the bot right on the spot where the work is done, so it reserves the point at once
    // instead of having to walk there.
    Put(first, point.moveToTarget);
    Advance(0.1);
    EXPECT_TRUE(point.waiting);
    EXPECT_FALSE(first.aiPath->canMove) << "it stops to work";

    CharacterAI& second = Bot(2);
    second.state_machine = STATECHARACTER_MACHINE::MOVEAI;
    second.aiPath->canMove = true;
    Put(second, point.moveToTarget + Vector2{0.3f, 0.0f});
    Advance(0.1);
    // timeMission is a point in time, not a duration. It was set to ten seconds ahead up to 0.1 s
    // ago, so more than nine seconds must remain.
    EXPECT_GT(second.timeMission, Time::time() + 9.0) << "it ignores mission points for 10 s";
    EXPECT_TRUE(second.aiPath->canMove);

    const int before = Rules().currentCollectObject;
    Advance(2.5);
    EXPECT_TRUE(point.completed);
    // Exactly one more: the second bot, sent away, must not have counted the same point again.
    EXPECT_EQ(Rules().currentCollectObject, before + 1);
    EXPECT_TRUE(first.aiPath->canMove) << "done, it walks on";
    EXPECT_FALSE(first.runToMission);
}

TEST_F(BotTest, ACaughtWorkerLeavesItsPointReserved) {
    Play(ModeGameType::Night2);
    ParkAllBut(1);
    MissionInGameController& point = *Level().listMissionIngame[2];
    Put(Bot(1), point.moveToTarget);
    Advance(0.1);
    ASSERT_TRUE(point.waiting);
    Bot(1).DeadState(BossType::Plushor, &Monster().gameObject());
    // Longer than the 2.5 s in which the test above sees a point finished, so an open point means
    // the work was broken off. The reservation stays, which keeps the other bots from taking it
    // over.
    Advance(3.0);
    EXPECT_FALSE(point.completed);
    EXPECT_TRUE(point.waiting);
}

TEST_F(BotTest, ABotTakesAKeyInReachAndCarriesItHome) {
    Play(ModeGameType::Night1);
    Put(Monster(), {100.0f, 100.0f});
    ParkAllBut(1);
    CharacterAI& bot = Bot(1);
    KeyLevel& key = *Level().lstCurrentKeyAIMove.at(0);
    Put(bot, {-12.0f, -6.0f});
    // Three units from the bot in the same row, so the key is taken from a distance and not by
    // touching it.
    key.transform().SetPosition({-9.0f, -6.0f});
    Advance(0.5);
    ASSERT_TRUE(bot.IsCarry());
    EXPECT_LT(Vector2::Distance(bot.Destination(), Level().startPoint->transform().position()), 1e-3f)
        << "a carried key goes home";
    const int before = Rules().currentCollectObject;
    // Home is about 13.4 units from (-12, -6), roughly 2.5 s at the base speed of 5.5. Six seconds
    // leave room for detours, and the bot may bring more than one item, hence the loose
    // comparison.
    Advance(6.0);
    EXPECT_GT(Rules().currentCollectObject, before);
}

TEST_F(BotTest, LateInTheNightIdleBotsHeadForAKeyStillOnTheMap) {
    Play(ModeGameType::Night1);
    Put(Monster(), {100.0f, 100.0f});
    hud->currentTimeCountdown = 20.0f;
    CharacterAI& bot = Bot(1);
    // A destination at its own feet makes the bot count as arrived, so it chooses a new one in the
    // next frame. With 20 s left that choice must be a key, whichever one it is.
    bot.SetDestination(bot.transform().position());
    Advance(1.0 / 60.0);
    bool onAKey = false;
    for (const Ref<KeyLevel>& key : Level().lstCurrentKeyAIMove)
        onAKey = onAKey || Vector2::Distance(key->transform().position(), bot.Destination()) < 1e-3f;
    EXPECT_TRUE(onAKey);
}

TEST_F(BotTest, ABotHidesInAFreeCabinetForAWhileButNotWithAKey) {
    Play(ModeGameType::Night1);
    Put(Monster(), {100.0f, 100.0f});
    ParkAllBut(1);
    CabinetItem& cabinet = *engine.FindObjectsOfType<CabinetItem>().at(0);
    CharacterAI& bot = Bot(1);
    // The cabinet is one unit high, so this is 0.7 units below its lower edge: within reach, but
    // outside it.
    Put(bot, cabinet.transform().position() + Vector2{0.0f, -1.2f});
    Advance(0.1);
    ASSERT_TRUE(bot.IsHidden());
    EXPECT_EQ(bot.gameObject().layer(), MatchLayers::kDefault) << "monsters no longer see it";
    EXPECT_TRUE(cabinet.occupied());
    Advance(2.5);
    EXPECT_FALSE(bot.IsHidden());
    EXPECT_EQ(bot.gameObject().layer(), MatchLayers::kPlayer);
    EXPECT_FALSE(cabinet.occupied());
    EXPECT_TRUE(bot.isCanCabinet) << "a short while before it may hide again";
    // Together with the step before, this is about five seconds after hiding. A true isCanCabinet
    // means the bot may not hide yet, so false is the state in which it can.
    Advance(2.6);
    EXPECT_FALSE(bot.isCanCabinet);

    CharacterAI& carrier = Bot(2);
    carrier.state_machine = STATECHARACTER_MACHINE::MOVEAI;
    Put(*Level().listCharacter.at(0), {-100.0f, 100.0f});  // the player's hand would be first
    KeyLevel& key = *Level().lstCurrentKeyAIMove.at(0);
    Put(key, carrier.transform().position());
    Advance(RopeControl::kShootTime + RopeControl::kRetractTime + 0.1);  // the rope takes it to the hand
    ASSERT_TRUE(carrier.IsCarry());
    // The first bot may hide again by now. If it stayed near and took the cabinet, the carrier
    // would be kept out by that and not by its key.
    Put(bot, {100.0f, 100.0f});
    Put(carrier, cabinet.transform().position() + Vector2{0.0f, -1.2f});
    Advance(0.1);
    EXPECT_FALSE(carrier.IsHidden());
}

TEST_F(BotTest, AStunStopsABotForTwoSecondsButACaughtOneStaysPut) {
    Play(ModeGameType::Night1);
    Put(Monster(), {100.0f, 100.0f});
    CharacterAI& bot = Bot(1);
    bot.StunnedState();
    Advance(0.1);
    EXPECT_TRUE(bot.isStunned);
    EXPECT_FALSE(bot.aiPath->canMove);
    Advance(2.0);
    EXPECT_FALSE(bot.isStunned);
    EXPECT_TRUE(bot.aiPath->canMove);

    CharacterAI& caught = Bot(2);
    // Caught, but held by no monster. The end of the stun normally lets a bot move again, and that
    // must not happen for one that is caught, even after the two seconds are over.
    caught.DeadState(BossType::None, nullptr);
    caught.StunnedState();
    Advance(2.5);
    EXPECT_FALSE(caught.aiPath->canMove);
}

TEST_F(BotTest, ABotWithAMachineInReachHitsIt) {
    Play(ModeGameType::Night3);
    Put(Monster(), {100.0f, 100.0f});
    ParkAllBut(1);
    MachineController& machine = *Level().listMachineIngame.at(0);
    Put(Bot(1), machine.transform().position() + Vector2{3.0f, 0.0f});
    // Stops the bot three units from the machine, so the hits must come from where it stands.
    // numberActive counts down from numberTabmachine, and one hit within eight seconds is enough.
    Bot(1).aiPath->canMove = false;
    Advance(8.0);
    EXPECT_LT(machine.numberActive, Level().numberTabmachine);
}

TEST_F(BotTest, TheRaceSpawnsFourteenRunnersWithTheirBodiesOn) {
    Play(ModeGameType::Night4);
    ASSERT_EQ(Level().listCharacter.size(), 15u);
    for (size_t i = 1; i < 15; ++i) EXPECT_EQ(Bot(i).currentMode, ModeGameType::Night4);
}

TEST_F(BotTest, TheComputerSteersThePlayersTikkelWhenAutoplayIsOn) {
    SdlRuntime sdl(true);
    engine.AddSystem(std::make_unique<Input>());
    Random::Seed(21);
    // Calls StartCountdown instead of Play, so the bots stay still and the player is the one who
    // gets steered.
    StartCountdown(ModeGameType::Night1);
    Rules().startGame = true;  // the countdown runs
    Put(Monster(), {100.0f, 100.0f});
    AutoPilot::Enable(true);
    CharacterControl& player = *Rules().charControl;
    // The stick lives on the scene's own canvas, which this match has not got.
    player.SetJoystick(CreateGameObject("joystick")->AddComponent<SingleJoystick>());
    ASSERT_NE(player.GetComponent<AutoPilot>(), nullptr);
    const Vector2 start = player.transform().position();
    Advance(2.0);
    EXPECT_GT(Vector2::Distance(player.transform().position(), start), 2.0f);
    AutoPilot::Enable(false);
    Advance(0.1);
    // The steering goes through the shared stick. It has to return to zero when autoplay ends, or
    // the character would keep walking in the last direction.
    EXPECT_LT(Input::TryGet()->stick().Magnitude(), 1e-6f) << "handed back, the stick is the player's again";
}

}  // namespace
}  // namespace tikkel
