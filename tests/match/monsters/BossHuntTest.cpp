#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/render/SpriteRenderer.h"
#include "match/GameController.h"
#include "match/monsters/BossCratto.h"
#include "match/monsters/BossPlushor.h"
#include "match/monsters/BossSpindla.h"
#include "match/world/CabinetItem.h"
#include "match/world/DoorObject.h"
#include "match/world/HolepipeControl.h"
#include "match/world/RoomControl.h"
#include "tests/match/monsters/MonsterFixture.h"

namespace tikkel {
namespace {

using test::MonsterFixture;

class BossHuntTest : public MonsterFixture {};

struct NightMonsters {
    ModeGameType night;
    std::vector<BossType> kinds;
};

class NightMonstersTest : public BossHuntTest, public ::testing::WithParamInterface<NightMonsters> {};

const std::type_info& BrainOf(BossType type) {
    switch (type) {
        case BossType::Plushor:
            return typeid(BossPlushor);
        case BossType::SpindlaLimb:
            return typeid(BossSpindla);
        default:
            return typeid(BossCratto);
    }
}

// Each night's monsters are on the map with their own brain, and set off on the grid at once.
TEST_P(NightMonstersTest, TheNightsMonstersRoamTheGrid) {
    StartNight(GetParam().night);
    ASSERT_EQ(Level().listMonster.size(), GetParam().kinds.size());
    std::vector<Vector2> from;
    for (size_t i = 0; i < GetParam().kinds.size(); ++i) {
        BossAI& monster = Monster(i);
        EXPECT_EQ(monster.bossType, GetParam().kinds[i]);
        EXPECT_EQ(typeid(monster), BrainOf(GetParam().kinds[i]));
        EXPECT_FALSE(monster.playerControlled);
        EXPECT_EQ(monster.state_machine, STATEBOSS_MACHINE::WALK);
        from.push_back(monster.transform().position());
    }
    SendBotsAway();
    Place(Player().gameObject(), {1000.0f, 1000.0f});
    Advance(4.0);
    for (size_t i = 0; i < from.size(); ++i) {
        BossAI& monster = Monster(i);
        SCOPED_TRACE(static_cast<int>(monster.bossType));
        EXPECT_GT(Vector2::Distance(monster.transform().position(), from[i]), 3.0f);
        EXPECT_EQ(monster.stateAnim, STATE_ANIM_BOSS::WALK);
        EXPECT_FLOAT_EQ(monster.aiPath->maxSpeed, monster.currentSpeed / BossAI::kWalkSlowdown);
        if (GetParam().night == ModeGameType::Night4) {
            // The race night: each kind patrols its own room.
            const auto& room = Level().listRoomcontrol.at(static_cast<size_t>(monster.currentRoomTarget));
            const Vector2 goal = monster.marker->transform().position();
            EXPECT_NE(std::find(room->listPosRoom.begin(), room->listPosRoom.end(), goal),
                      room->listPosRoom.end());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Nights, NightMonstersTest,
                         ::testing::Values(NightMonsters{ModeGameType::Night1, {BossType::Plushor}},
                                           NightMonsters{ModeGameType::Night2, {BossType::SpindlaLimb}},
                                           NightMonsters{ModeGameType::Night3, {BossType::CrattoWisp}},
                                           NightMonsters{ModeGameType::Night4,
                                                         {BossType::Plushor, BossType::SpindlaLimb,
                                                          BossType::CrattoWisp}}));

class OpenGroundTest : public BossHuntTest, public ::testing::WithParamInterface<uint64_t> {};

// A tikkel standing in the open is found, caught, carried to the nearest hole pipe and dropped down it
// before the night's 45 seconds are up; a caught player with time left is offered the revive.
TEST_P(OpenGroundTest, APlayerInTheOpenIsCaughtCarriedAndDroppedWithinTheNight) {
    StartNight(ModeGameType::Night1, GetParam());
    SendBotsAway();
    CharacterControl& player = Player();
    BossAI& monster = Monster();
    double elapsed = 0.0;
    const auto clock = [&](auto done) {
        return [&elapsed, done] {
            elapsed += 1.0 / 60.0;
            return done();
        };
    };
    ASSERT_TRUE(RunUntil(GamePlayMenu::kNightTime, clock([&] { return player.IsDead(); })));
    EXPECT_EQ(player.deadByBossType, BossType::Plushor);
    ASSERT_TRUE(RunUntil(1.5, clock([&] { return monster.IsCarrying(); })));
    EXPECT_EQ(monster.state_machine, STATEBOSS_MACHINE::RUNCARRY);
    EXPECT_EQ(player.transform().parent(), &monster.posCaught_character->transform());
    const Vector2 hole = monster.startPosMove;
    ASSERT_TRUE(RunUntil(GamePlayMenu::kNightTime, clock([&] { return player.InHole(); })));
    EXPECT_LT(elapsed, GamePlayMenu::kNightTime);
    EXPECT_LT(Vector2::Distance(player.transform().position(), hole), 0.1f);
    Advance(0.1);
    EXPECT_FALSE(monster.isCarry);
    EXPECT_TRUE(Opened("Popup/RevivePopup"));
}

INSTANTIATE_TEST_SUITE_P(PinnedSeeds, OpenGroundTest, ::testing::Values(2u, 6u));

// The nearest switch door of the key night's map, and the sides of its doorway.
struct Doorway {
    DoorObject* door = nullptr;
    Vector2 sideA, sideB;
};
Doorway SwitchDoor(Engine& engine) {
    Doorway found;
    for (DoorObject* door : engine.FindObjectsOfType<DoorObject>()) {
        if (door->doorModeRun || door->switchDoor.empty()) continue;
        const Vector2 at = door->transform().position();
        // Across the doorway: along the door's thin side.
        const Vector2 across =
            door->blockSize.x < door->blockSize.y ? Vector2{3.0f, 0.0f} : Vector2{0.0f, 3.0f};
        return {door, at - across, at + across};
    }
    return found;
}

// A shut door is walked round (or not at all); once it opens, the monster's path goes through it.
TEST_F(BossHuntTest, ADoorThatOpensSendsTheMonsterANewPathThroughIt) {
    StartNight(ModeGameType::Night1);
    SendBotsAway();
    Place(Player().gameObject(), {1000.0f, 1000.0f});
    const Doorway way = SwitchDoor(engine);
    ASSERT_NE(way.door, nullptr);
    BossAI& monster = Monster();
    monster.isStopMove = true;  // its own choices held, so only the path is watched
    Place(monster.gameObject(), way.sideA);
    monster.marker->transform().SetPosition(way.sideB);
    Advance(0.2);
    const float shut = monster.aiPath->hasPath() ? monster.aiPath->remainingDistance() : 1e9f;
    EXPECT_GT(shut, 10.0f);
    way.door->ActivatedDoor();
    ASSERT_TRUE(RunUntil(1.0, [&] { return !way.door->IsShut(); }));
    Advance(0.2);
    ASSERT_TRUE(monster.aiPath->hasPath());
    EXPECT_LT(monster.aiPath->remainingDistance(), 8.0f);
}

// Walking into a door's switch, a monster stops, scans it and opens the door.
TEST_F(BossHuntTest, AMonsterScansASwitchItTouchesAndOpensTheDoor) {
    StartNight(ModeGameType::Night1);
    SendBotsAway();
    Place(Player().gameObject(), {1000.0f, 1000.0f});
    const Doorway way = SwitchDoor(engine);
    ASSERT_NE(way.door, nullptr);
    BossAI& monster = Monster();
    Place(monster.gameObject(), way.door->switchDoor.front()->transform().position());
    ASSERT_TRUE(RunUntil(0.5, [&] { return monster.isScan; }));
    EXPECT_TRUE(monster.isStopMove);
    EXPECT_FALSE(monster.aiPath->canMove);
    EXPECT_TRUE(way.door->IsShut());
    ASSERT_TRUE(RunUntil(3.0, [&] { return !monster.isScan; }));
    EXPECT_TRUE(monster.aiPath->canMove);
    ASSERT_TRUE(RunUntil(1.0, [&] { return !way.door->IsShut(); }));
}

}  // namespace
}  // namespace tikkel
