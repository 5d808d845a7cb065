/*
 * Loads levels from the fixture map and checks what the level controller puts on them: characters,
 * monsters, keys, mission points, hole pipes and free cells. Tests that need only a loaded level
 * call StartMatch and then drive a single spawn method, while those about a whole night call
 * StartCountdown, which also spawns the actors. The expected numbers follow from the positions in
 * FixtureLevel, and some tests change that description first, which must happen before the match
 * starts. Random draws and the static loss count are reset by the fixture between tests.
 */
#include <gtest/gtest.h>

#include "engine/system/Random.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterAI.h"
#include "match/level/LevelGrid.h"
#include "match/world/HolepipeControl.h"
#include "match/world/KeyLevel.h"
#include "match/world/MissionInGameController.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

using test::MatchFixture;

class LevelSpawnTest : public MatchFixture {};

TEST_F(LevelSpawnTest, TheRaceNightForcesTheTikkelSideWithFourteenBotsAndThreeMonsters) {
    // Asks for a monster side, so the Tikkel side found on the next line can only come from the
    // night overriding the request.
    StartCountdown(ModeGameType::Night4, TypeCharacter::PlushorMonster);
    EXPECT_EQ(Rules().typeCharacter, TypeCharacter::Tikkel);
    ASSERT_EQ(Level().listCharacter.size(), 15u);
    EXPECT_TRUE(Level().listCharacter.front()->IsPlayer());
    EXPECT_TRUE(Rules().charControl);
    ASSERT_EQ(Level().listMonster.size(), 3u);
    const BossType kinds[] = {BossType::Plushor, BossType::SpindlaLimb, BossType::CrattoWisp};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Level().listMonster[i]->bossType, kinds[i]);
        // Each has set off from its own spawn point.
        EXPECT_LT(Vector2::Distance(Level().listMonster[i]->transform().position(),
                                    description.monsterSpawns[i].position),
                  1.0f);
    }
    EXPECT_EQ(hud->ListRanking().size(), Level().listCharacter.size());
    EXPECT_EQ(hud->alivePanels.size(), 15u);
    // Bots past the sixth have the smaller reach box.
    EXPECT_EQ(Level().listCharacter[6]->radiusAttack, (Vector2{10.0f, 9.0f}));
    // The player holds index 0, so index 6 is the sixth bot and index 7 the seventh, the first
    // with the smaller box.
    EXPECT_EQ(Level().listCharacter[7]->radiusAttack, (Vector2{8.0f, 7.0f}));
}

TEST_F(LevelSpawnTest, OrdinaryNightsSpawnTheirOwnMonster) {
    const struct {
        ModeGameType night;
        BossType monster;
    } cases[] = {{ModeGameType::Night1, BossType::Plushor},
                 {ModeGameType::Night2, BossType::SpindlaLimb},
                 {ModeGameType::Night5, BossType::CrattoWisp}};
    StartMatch(ModeGameType::Night1);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.night));
        // Monsters are cleared by hand so that one per pass can be expected. The characters are
        // not cleared, yet six are expected on every pass, so Instance_CharacterControl must not
        // add to those already listed.
        Level().listMonster.clear();
        data->SetCurrentNight(c.night);
        Level().Instance_CharacterControl();
        EXPECT_EQ(Level().listCharacter.size(), 6u);
        ASSERT_EQ(Level().listMonster.size(), 1u);
        EXPECT_EQ(Level().listMonster.front()->bossType, c.monster);
    }
}

// The first half of the crowd wears the plain bot skins 0..8 without a skin of its own.
TEST_F(LevelSpawnTest, TheFirstHalfOfTheBotsDrawPlainSkins) {
    StartMatch(ModeGameType::Night1);
    for (const int bots : {5, 14}) {
        int highSkins = 0;
        for (uint64_t seed = 0; seed < 40; ++seed) {
            Random::Seed(seed);
            Level().listCharacter.clear();
            Level().Instance_CharAI(bots);
            ASSERT_EQ(Level().listCharacter.size(), static_cast<size_t>(bots));
            for (const auto& bot : Level().listCharacter) {
                // Integer division sets the border: 5 bots give ids up to 2 and 14 give ids up to
                // 7. With an odd number the second half is therefore the larger one.
                const bool firstHalf = bot->id_Player <= bots / 2;
                EXPECT_EQ(bot->botHasSkin, !firstHalf) << "bot " << bot->id_Player;
                EXPECT_LE(bot->id_Skin, firstHalf ? 8 : 26);
                // A bot of the second half may also draw a skin from 0 to 8, so one draw proves
                // nothing. Over 40 seeds at least one has to land above 8.
                highSkins += !firstHalf && bot->id_Skin > 8;
            }
        }
        EXPECT_GT(highSkins, 0) << bots << " bots";
    }
}

TEST_F(LevelSpawnTest, KeysAfterLossesInARowAreHiddenAndNotOfferedToBots) {
    // Has to be set before the match loads, because the keys are laid out from it. Two losses hide
    // the keys with ids 0 and 1, which leaves four for the bots, starting with id 2.
    GameData::CountLoseMode = 2;
    StartCountdown(ModeGameType::Night1);
    ASSERT_EQ(Level().lstKey.size(), 6u);
    EXPECT_EQ(hud->itemsCollectSlots, 6);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Level().lstKey[i]->GetID(), static_cast<int>(i));
        EXPECT_EQ(Level().lstKey[i]->gameObject().activeSelf(), i >= 2) << "key " << i;
    }
    ASSERT_EQ(Level().lstCurrentKeyAIMove.size(), 4u);
    EXPECT_EQ(Level().lstCurrentKeyAIMove.front()->GetID(), 2);
    for (Vector2 key : Level().lstPosKey) EXPECT_TRUE(Vector2::Distance(key, Level().StartPosition()) > 8.0f);
}

TEST_F(LevelSpawnTest, TheNearestHolePipeKeepsIndexZeroOnTies) {
    StartMatch(ModeGameType::Night1);
    // Pipes 0 and 1 stand at (-6, -6) and (6, -6), both 6 units from this point, and pipe 2 is
    // about 16 units off. A later pipe must be strictly nearer to replace an earlier one.
    EXPECT_EQ(Level().SetDistanceHolepipe(0.0f, -6.0f), (Vector2{-6.0f, -6.0f}));
    EXPECT_EQ(Level().numberHoleNear, 0);
    EXPECT_FLOAT_EQ(Level().minDistanhole, 6.0f);
    Level().SetDistanceHolepipe(15.0f, -8.0f);
    EXPECT_EQ(Level().numberHoleNear, 2);
    // The Tikkel side sees no guide marker.
    for (const auto& hole : Level().holepipelist) EXPECT_FALSE(hole->WayPointShown());
}

TEST_F(LevelSpawnTest, AMonsterPlayerIsShownTheNearestHolePipeUntilTheMarkersAreHidden) {
    StartCountdown(ModeGameType::Night1, TypeCharacter::CrattoMonster);
    ASSERT_EQ(Level().listMonster.size(), 1u);
    EXPECT_TRUE(Level().listMonster.front()->playerControlled);
    EXPECT_TRUE(Rules().bossControl);
    // One unit above pipe 1 at (6, -6), so that is the pipe whose marker must light up.
    Level().SetDistanceHolepipe(6.0f, -5.0f);
    EXPECT_TRUE(Level().holepipelist[1]->WayPointShown());
    Level().SetStateHolepipe();
    EXPECT_FALSE(Level().holepipelist[1]->WayPointShown());
}

TEST_F(LevelSpawnTest, AMissionPointWithoutTheRandomFlagKeepsItsTask) {
    StartMatch(ModeGameType::Night2);
    const auto& missions = Level().listMissionIngame;
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[1]->missionIngameName, MissionIngameName::CloseBox);
    // The random tasks are looked up by the point's own index, not by how many random points came
    // before. Point 1 has a fixed task, and point 2 still reads entry 2 rather than entry 1.
    EXPECT_EQ(missions[0]->missionIngameName, static_cast<MissionIngameName>(GameData::MissionRandom[0]));
    EXPECT_EQ(missions[2]->missionIngameName, static_cast<MissionIngameName>(GameData::MissionRandom[2]));
    EXPECT_NE(missions[0]->missionIngameName, missions[2]->missionIngameName);

    GameData::CountLoseMode = 2;
    // Two losses complete the first two points in list order, whether their task was drawn or
    // fixed.
    Level().CompleteMissionFollowLoseCount();
    EXPECT_TRUE(missions[0]->completed);
    EXPECT_TRUE(missions[1]->completed);
    EXPECT_FALSE(missions[2]->completed);
}

// The grid the level samples through the physics world agrees with the one computed from the map.
TEST_F(LevelSpawnTest, FreeCellsMatchTheMapsGeometry) {
    StartMatch(ModeGameType::Night1);
    EXPECT_EQ(Level().listPosGrid, LevelGrid::FreeCells(description));
    EXPECT_FALSE(Level().listPosGrid.empty());
    const Vector2 roam = Level().GetPosRoamingGrid();
    EXPECT_NE(std::find(Level().listPosGrid.begin(), Level().listPosGrid.end(), roam),
              Level().listPosGrid.end());
    EXPECT_NE(Level().SetTargetAI(), nullptr);
}

TEST_F(LevelSpawnTest, AKeyDrawThatCannotSucceedStopsWithoutKeys) {
    // The registered level resource builds from this description when the match loads, so the
    // changes must come before StartMatch. The corners of a 16 x 12 room are just 10 units from
    // the start, and keys keep more than 8 units away from it. The draw for six keys has to give
    // up and leave both lists empty rather than half filled.
    description.width = 16;
    description.height = 12;
    description.walls.clear();
    StartMatch(ModeGameType::Night1);
    Level().LoadKeyLevel(6);
    EXPECT_TRUE(Level().lstKey.empty());
    EXPECT_TRUE(Level().lstPosKey.empty());
}

// Asking past what the level data holds stays within it instead of reading past a list.
TEST_F(LevelSpawnTest, RequestsPastTheLevelsLimitsStayWithinThem) {
    // Six further random points make nine, with indices 3 to 8 for the new ones. The drawn tasks
    // reach as far as index 6, so points 7 and 8 must stay at None.
    for (int i = 0; i < 6; ++i)
        description.missions.push_back({test::FixtureBox({-16.0f + 3.0f * i, -9.0f}, {2, 2}, 30 + i),
                                        MissionIngameName::None,
                                        true,
                                        false,
                                        {}});
    StartMatch(ModeGameType::Night1);
    const auto& missions = Level().listMissionIngame;
    ASSERT_EQ(missions.size(), 9u);
    EXPECT_NE(missions[6]->missionIngameName, MissionIngameName::None);
    EXPECT_EQ(missions[7]->missionIngameName, MissionIngameName::None);
    EXPECT_EQ(missions[8]->missionIngameName, MissionIngameName::None);

    Level().LoadKeyLevel(12);
    EXPECT_EQ(Level().lstKey.size(), 10u);

    // Three names are left for five bots. The third bot still gets the last of them, and the fifth
    // falls back to an empty name.
    hud->listNamePlayer.resize(3);
    Level().listCharacter.clear();
    Level().Instance_CharAI(5);
    ASSERT_EQ(Level().listCharacter.size(), 5u);
    EXPECT_EQ(Level().listCharacter[2]->namePlayer, "Bot3");
    EXPECT_EQ(Level().listCharacter[4]->namePlayer, "");

    // Without pipes there is no nearest one, and the call hands back the position it was given.
    Level().holepipelist.clear();
    EXPECT_EQ(Level().SetDistanceHolepipe(3.0f, 4.0f), (Vector2{3.0f, 4.0f}));
}

// Pooled bots come back from an earlier match without its outcome.
TEST_F(LevelSpawnTest, AReusedBotStartsAfresh) {
    StartMatch(ModeGameType::Night1);
    Level().Instance_CharAI(1);
    CharacterManager* bot = Level().listCharacter.back().Get();
    bot->isDead = bot->isCarry = true;
    // Switched off and taken out of the list, the bot is free to be handed out again. The pointer
    // comparison below makes sure it is the same object; with a new one, the cleared flags would
    // say nothing about reuse.
    bot->gameObject().SetActive(false);
    Level().listCharacter.clear();
    Level().Instance_CharAI(1);
    ASSERT_EQ(Level().listCharacter.back().Get(), bot);
    EXPECT_FALSE(bot->isDead);
    EXPECT_FALSE(bot->isCarry);
}

TEST_F(LevelSpawnTest, NothingSpawnsWithoutTheHud) {
    StartMatch(ModeGameType::Night1);
    Destroy(&hud->gameObject());
    // Lets frames pass so that the HUD is gone before the load begins. StartMatch alone spawns
    // nobody on this night, so both lists would fill only through LoadAllDataMap.
    Advance(0.05);
    Level().LoadAllDataMap();
    EXPECT_TRUE(Level().listCharacter.empty());
    EXPECT_TRUE(Level().listMonster.empty());
}

}  // namespace
}  // namespace tikkel
