#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Image.h"
#include "framework/pooling/PoolingManager.h"
#include "match/actors/AutoPilot.h"
#include "match/actors/PlayerBoosters.h"
#include "match/monsters/BossCrattoControl.h"
#include "match/monsters/BossPlushorControl.h"
#include "match/monsters/BossSpindlaControl.h"
#include "match/monsters/MonsterPilot.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/world/DummyController.h"
#include "match/world/HolepipeControl.h"
#include "tests/match/world/WorldFixture.h"
#include "tests/support/KeyTap.h"

namespace tikkel {
namespace {

// The key night played as a monster on the fixture level (cut in two by the wall at x = 10) with the
// shipped HUD: the night starts as the closed booster shop starts it, the player's keys press its buttons.
class BossControlFixture : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        input = engine.AddSystem(std::make_unique<Input>());
        description.kind = LevelKind::Ordinary;
        hudFromTemplate = true;
    }
    void StartMonsterNight(TypeCharacter side) {
        StartMatch(ModeGameType::Night1, side);
        hud->StartCountdown();
        Advance(0.1);
        // The bots stand in a row along the north wall, out of reach until a test brings one over.
        for (size_t i = 0; i < Level().listCharacter.size(); ++i)
            Place(*Level().listCharacter[i], {-17.0f + 1.2f * static_cast<float>(i), 9.5f});
    }
    BossControl& Monster() { return *static_cast<BossControl*>(Rules().bossControl.Get()); }
    CharacterManager& Bot(size_t index = 0) { return *Level().listCharacter.at(index); }
    void PlaceMonster(Vector2 at) {
        Monster().transform().SetPosition(at);
        Monster().rb2D->SetPosition(at);
        Advance(0.1);
    }
    // A real key press, read as the frame starts.
    void Tap(SDL_Scancode key) {
        test::PushKeyTap(key);
        Advance(2.0 / 60.0);
    }
    // Attack, and let the attack animation play out.
    void Attack() {
        Tap(SDL_SCANCODE_SPACE);
        for (double t = 0; t < 4.0 && Monster().isAttack; t += 1.0 / 60.0) engine.StepHeadless();
        Advance(0.1);
    }
    // Walks into a spot from two units west of it, and stands there a moment.
    void WalkInto(Vector2 spot) {
        PlaceMonster(spot - Vector2{2.0f, 0.0f});
        input->SetStickOverride(Vector2{1.0f, 0.0f});
        Advance(0.3);
        input->SetStickOverride(std::nullopt);
        Advance(0.4);
    }
    float X() { return Monster().transform().position().x; }

    SdlRuntime sdl{true};
    Input* input = nullptr;
};

struct Kind {
    TypeCharacter side;
    const std::type_info& type;
    float speed;  // its running pace on the template
    bool aimsLimb;
};

const Kind kKinds[] = {
    {TypeCharacter::PlushorMonster, typeid(BossPlushorControl), 8.5f, false},
    {TypeCharacter::SpindlaMonster, typeid(BossSpindlaControl), 9.5f, true},
    {TypeCharacter::CrattoMonster, typeid(BossCrattoControl), 9.0f, true},
};

class EachMonster : public BossControlFixture, public ::testing::WithParamInterface<Kind> {};

// The stick and the arrow keys run the monster at its pace, the way it faces; letting go stops it dead.
TEST_P(EachMonster, TheStickAndTheKeysRunItAtItsPaceAndReleaseStopsIt) {
    const Kind& kind = GetParam();
    StartMonsterNight(kind.side);
    ASSERT_TRUE(Rules().bossControl);
    EXPECT_EQ(typeid(Monster()), kind.type);
    EXPECT_EQ(Monster().currentSpeed, kind.speed);
    EXPECT_EQ(Level().listCharacter.size(), 5u) << "five bots and no tikkel of the player's";
    for (const bool keys : {false, true}) {
        const char* how = keys ? "keys" : "stick";
        PlaceMonster({-15.0f, -8.0f});
        keys ? input->InjectKey("right", true) : input->SetStickOverride(Vector2{1.0f, 0.0f});
        Advance(0.2);  // into the run
        const float from = X();
        Advance(1.0);
        EXPECT_NEAR(X() - from, kind.speed, 0.2f) << how;
        EXPECT_EQ(Monster().stateAnim, STATE_ANIM_BOSS::RUN) << how;
        EXPECT_GT(Monster().dir_face.x, 0.0f) << how;
        keys ? input->InjectKey("right", false) : input->SetStickOverride(std::nullopt);
        Advance(0.1);
        const float stopped = X();
        Advance(0.5);
        EXPECT_NEAR(X(), stopped, 1e-3f) << how << ": no coasting";
        EXPECT_EQ(Monster().stateAnim, STATE_ANIM_BOSS::IDLE) << how;
        input->SetStickOverride(Vector2{-1.0f, 0.0f});
        Advance(0.2);
        EXPECT_LT(Monster().dir_face.x, 0.0f) << how << ": turned left";
        input->SetStickOverride(std::nullopt);
        Advance(0.1);
    }
}

// A miss still swings: the limb of the kinds that aim it reaches out in front of the monster.
TEST_P(EachMonster, AnAttackWithNobodyInReachMissesAndOnlyResumes) {
    const Kind& kind = GetParam();
    StartMonsterNight(kind.side);
    PlaceMonster({14.0f, 2.0f});
    Tap(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(Monster().isAttack);
    Advance(0.1);
    EXPECT_EQ(Monster().stateAnim, STATE_ANIM_BOSS::ATTACKSLIP);
    if (kind.aimsLimb) {
        EXPECT_NEAR(Monster().ik_Attack->transform().position().x, 14.0f + 8.0f, 1e-3f);
    }
    Advance(2.0);
    EXPECT_FALSE(Monster().isAttack);
    EXPECT_FALSE(Monster().isCarry);
    EXPECT_EQ(Rules().currentKillEnemy, 0);
    input->SetStickOverride(Vector2{0.0f, 1.0f});
    Advance(0.5);
    input->SetStickOverride(std::nullopt);
    EXPECT_GT(Monster().transform().position().y, 4.0f) << "it moves again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachMonster, ::testing::ValuesIn(kKinds), [](const auto& each) {
    return std::string(each.param.side == TypeCharacter::PlushorMonster   ? "Plushor"
                       : each.param.side == TypeCharacter::SpindlaMonster ? "Spindla"
                                                                          : "Cratto");
});

using BossControlTest = BossControlFixture;

// Behind the wall a tikkel is out of reach though inside the attack box; in front of the monster it is
// marked, caught, counted and carried, and the catch goes down the hole pipe the monster walks into.
TEST_F(BossControlTest, TheAttackCatchesATikkelInReachAndNotOneBehindAWall) {
    StartMonsterNight(TypeCharacter::PlushorMonster);
    PlaceMonster({11.2f, 2.0f});
    Place(Bot(0), {8.8f, 3.0f});  // west of the wall, 2.4 units off
    EXPECT_FALSE(Monster().WarningShown());
    Attack();
    EXPECT_FALSE(Bot(0).IsDead()) << "the wall shields it";

    Place(Bot(1), {13.5f, 2.5f});
    Advance(0.1);
    EXPECT_TRUE(Monster().WarningShown());
    EXPECT_EQ(Monster().targetAction.Get(), &Bot(1).gameObject()) << "the nearest with a clear line";
    Attack();
    EXPECT_TRUE(Bot(1).IsDead());
    EXPECT_EQ(Rules().currentKillEnemy, 1);
    EXPECT_FALSE(Monster().WarningShown()) << "no mark while carrying";
    ASSERT_TRUE(Monster().IsCarrying());
    EXPECT_EQ(Monster().characterCaught.Get(), &Bot(1));

    // Carrying, it cannot grab another, and runs a little faster.
    Place(Bot(2), {13.5f, 1.0f});
    Attack();
    EXPECT_FALSE(Bot(2).IsDead());
    Place(Bot(2), {-17.0f, 9.5f});
    PlaceMonster({14.0f, -8.0f});
    input->SetStickOverride(Vector2{0.0f, 1.0f});
    Advance(0.2);
    EXPECT_NEAR(Monster().rb2D->velocity().y, Monster().currentSpeed + Monster().plusSpeed, 1e-3f);
    input->SetStickOverride(std::nullopt);

    // Into the nearest hole pipe: the catch is gone for good and the monster's hands are free.
    const HolepipeControl* hole = nullptr;
    for (const auto& pipe : Level().holepipelist)
        if (pipe && (!hole || Vector2::Distance(pipe->transform().position(), {14, -8}) <
                                  Vector2::Distance(hole->transform().position(), {14, -8})))
            hole = pipe.Get();
    ASSERT_NE(hole, nullptr);
    WalkInto(hole->transform().position());
    EXPECT_TRUE(Bot(1).InHole());
    EXPECT_FALSE(Monster().isCarry);
}

// The countdown running out while the monster carries a catch, with another tikkel marked in reach:
// the catch is dropped where it is, caught for good, and the other stays free.
TEST_F(BossControlTest, ATimeOutWhileCarryingLetsTheCatchFall) {
    StartMonsterNight(TypeCharacter::PlushorMonster);
    PlaceMonster({14.0f, 2.0f});
    Place(Bot(0), {16.0f, 2.0f});
    Attack();
    ASSERT_TRUE(Monster().IsCarrying());
    Place(Bot(1), {16.0f, 3.0f});
    Advance(0.1);
    ASSERT_EQ(Monster().targetAction.Get(), &Bot(1).gameObject());
    Rules().CheckLose(true);
    EXPECT_FALSE(Monster().isCarry);
    EXPECT_FALSE(Monster().characterCaught);
    EXPECT_NE(Bot(0).transform().parent(), &Monster().posCaught_character->transform()) << "let go";
    EXPECT_TRUE(Bot(0).IsDead());
    EXPECT_FALSE(Bot(1).IsDead());
}

// The fifth catch wins the night for the monster: every actor takes its final state and the win popup
// follows.
TEST_F(BossControlTest, CatchingEveryBotWinsTheNight) {
    StartMonsterNight(TypeCharacter::CrattoMonster);
    const Vector2 pipe = Level().holepipelist.at(0)->transform().position();
    for (size_t i = 0; i < Level().listCharacter.size(); ++i) {
        PlaceMonster({14.0f, 2.0f});
        Place(Bot(i), {16.0f, 2.0f});
        Attack();
        ASSERT_TRUE(Bot(i).IsDead()) << "bot " << i;
        if (i + 1 == Level().listCharacter.size()) break;
        EXPECT_FALSE(Rules().isWin) << "bot " << i;
        WalkInto(pipe);
        ASSERT_FALSE(Monster().isCarry) << "bot " << i;
    }
    EXPECT_TRUE(Rules().isWin);
    EXPECT_TRUE(Monster().isWin);
    Advance(3.0);  // the last grab plays out
    EXPECT_EQ(Monster().stateAnim, STATE_ANIM_BOSS::WIN) << "it dances";
    Advance(3.0);
    EXPECT_TRUE(Opened("Popup/WinPopup")) << LastOpened();
}

// The skill button (bought with the decoy booster) drops a monster decoy where the monster stands and
// cools down; time running out freezes the monster until more time is bought.
TEST_F(BossControlTest, TheSkillDropsAMonsterDecoyAndCoolsDown) {
    StartMonsterNight(TypeCharacter::SpindlaMonster);
    Rules().CheckSkillAdded(SkillNameType::DropStraw);
    ASSERT_TRUE(hud->skillDrop && hud->skillDrop->gameObject().activeSelf());
    EXPECT_EQ(hud->imageDropSkill->sprite, hud->iconStrawMonster);
    PlaceMonster({-15.0f, -8.0f});
    const auto decoys = [&] {
        int count = 0;
        for (DummyController* decoy : engine.FindObjectsOfType<DummyController>())
            if (decoy->gameObject().activeInHierarchy()) ++count;
        return count;
    };
    Tap(SDL_SCANCODE_Q);
    ASSERT_EQ(decoys(), 1);
    DummyController* decoy = engine.FindObjectsOfType<DummyController>().front();
    EXPECT_LT(Vector2::Distance(decoy->transform().position(), {-15.0f, -8.0f}), 0.5f);
    EXPECT_TRUE(hud->skillDrop->coolingDown());
    Tap(SDL_SCANCODE_Q);
    EXPECT_EQ(decoys(), 1) << "not while cooling down";

    Rules().CheckLose(true);
    EXPECT_TRUE(Monster().isLose);
    input->SetStickOverride(Vector2{1.0f, 0.0f});
    Advance(0.5);
    EXPECT_NEAR(X(), -15.0f, 0.05f) << "frozen once lost";
    Monster().MoreTime();
    Advance(0.5);
    input->SetStickOverride(std::nullopt);
    EXPECT_GT(X(), -14.0f) << "more time lets it run again";
}

// With the map booster bought before the night, the monster's light covers the whole map.
TEST_F(BossControlTest, TheMapBoosterLightsTheWholeMap) {
    GameController::listSkillAdded = {SkillNameType::ShowMap};
    StartMonsterNight(TypeCharacter::PlushorMonster);
    EXPECT_EQ(Monster().lightBodyNormal->radius, PlayerBoosters::kWholeMapLightRadius);
}

// With autoplay on, the monsters' brain plays the player's monster. A tikkel behind the wall inside the
// attack box is chased (the fixture's grid has no way round) but never grabbed, not even swung at; one on
// the monster's side is run down, grabbed with a clear line, and carried down a hole pipe.
TEST_F(BossControlTest, ThePilotGrabsOnlyWithAClearLineAndDropsTheCatchDownAPipe) {
    StartMonsterNight(TypeCharacter::PlushorMonster);
    PlaceMonster({11.2f, 2.0f});
    Place(Bot(0), {8.8f, 3.0f});
    AutoPilot::Enable(true);
    ASSERT_NE(Monster().GetComponent<MonsterPilot>(), nullptr);
    bool swung = false;
    for (double t = 0; t < 3.0; t += 1.0 / 60.0) {
        engine.StepHeadless();
        swung = swung || Monster().isAttack;
    }
    EXPECT_EQ(Monster().GetComponent<MonsterPilot>()->mind().pursued.Get(), &Bot(0).gameObject());
    EXPECT_FALSE(swung) << "the wall shields it";
    EXPECT_FALSE(Bot(0).IsDead());

    // Nearer than the shielded one, and nearer the pipe on this side of the wall.
    PlaceMonster({13.0f, 0.0f});
    Place(Bot(1), {15.0f, -4.0f});
    bool clearLine = false;
    for (double t = 0; t < 2.0 && !Bot(1).IsDead(); t += 1.0 / 60.0) {
        engine.StepHeadless();
        // The catch is made in the frame of the grab, before the tikkel is lifted to the monster.
        clearLine = !Physics2D::Linecast(Monster().transform().position(), Bot(1).transform().position(),
                                         Monster().layerWall, QueryTriggers::Ignore);
    }
    ASSERT_TRUE(Bot(1).IsDead());
    EXPECT_TRUE(clearLine);
    EXPECT_FALSE(Bot(0).IsDead());
    EXPECT_EQ(Rules().currentKillEnemy, 1);
    for (double t = 0; t < 10.0 && !Bot(1).InHole(); t += 1.0 / 60.0) engine.StepHeadless();
    EXPECT_TRUE(Bot(1).InHole()) << "carried down a hole pipe";
    Advance(0.5);
    EXPECT_FALSE(Monster().isCarry);
}

// Chasing, the pilot leaves monster decoys through the skill button, once the booster has put the button
// on the screen; the button's cool-down holds it back as it holds back a player.
TEST_F(BossControlTest, ThePilotLeavesDecoysWithTheSkillButtonOnlyWhenItHasOne) {
    StartMonsterNight(TypeCharacter::SpindlaMonster);
    const auto decoys = [&] {
        int count = 0;
        for (DummyController* decoy : engine.FindObjectsOfType<DummyController>())
            if (decoy->gameObject().activeInHierarchy()) ++count;
        return count;
    };
    // A tikkel seen but out of reach behind the wall keeps it chasing.
    PlaceMonster({11.2f, 2.0f});
    Place(Bot(0), {8.8f, 3.0f});
    AutoPilot::Enable(true);
    Advance(8.0);
    EXPECT_EQ(decoys(), 0) << "no skill button without the booster";
    Rules().CheckSkillAdded(SkillNameType::DropStraw);
    for (double t = 0; t < 8.0 && decoys() == 0; t += 1.0 / 60.0) engine.StepHeadless();
    EXPECT_EQ(decoys(), 1);
    EXPECT_TRUE(hud->skillDrop->coolingDown()) << "dropped by the button";
}

// Turning autoplay off mid-night hands the stick back: the monster stands until the player steers it.
TEST_F(BossControlTest, TurningAutoplayOffHandsTheStickBack) {
    StartMonsterNight(TypeCharacter::SpindlaMonster);
    PlaceMonster({-15.0f, -8.0f});
    AutoPilot::Enable(true);
    Advance(1.5);
    EXPECT_GT(Vector2::Distance(Monster().transform().position(), {-15.0f, -8.0f}), 2.0f) << "it roams";
    AutoPilot::Enable(false);
    Advance(0.1);
    EXPECT_LT(input->stick().Magnitude(), 1e-6f);
    const Vector2 stopped = Monster().transform().position();
    Advance(1.0);
    EXPECT_LT(Vector2::Distance(Monster().transform().position(), stopped), 1e-3f) << "no one steers it now";
    input->SetStickOverride(Vector2{0.0f, 1.0f});
    Advance(0.3);
    input->SetStickOverride(std::nullopt);
    EXPECT_GT(Monster().transform().position().y, stopped.y + 1.0f) << "the player's stick moves it";
}

}  // namespace
}  // namespace tikkel
