#include <gtest/gtest.h>

#include "engine/animation/SkeletonRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actors/CharacterAI.h"
#include "match/build/WallPainter.h"
#include "match/world/CabinetItem.h"
#include "match/world/HolepipeControl.h"
#include "match/world/RoomControl.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

class FurnitureTest : public test::WorldFixture {
protected:
    CabinetItem& Cabinet() { return *FindObjectOfType<CabinetItem>(); }
};

// Beside the cabinet the hide button shows; hiding shuts the cabinet on the player, who is then out of
// the monsters' sight and cannot walk; pressing again brings it out and frees the cabinet.
TEST_F(FurnitureTest, APlayerHidesInACabinetAndComesOut) {
    hudFromTemplate = true;
    StartNight(ModeGameType::Night1);
    CharacterControl& player = Player();
    CabinetItem& cabinet = Cabinet();
    ASSERT_TRUE(hud->cabinetHideBtn);
    EXPECT_FALSE(hud->cabinetHideBtn->activeSelf());
    Place(player, {-10, 4.6f});  // just below the cabinet at (-10, 6)
    EXPECT_TRUE(hud->cabinetHideBtn->activeSelf()) << "the hide button beside a cabinet";

    player.CabinetHide();
    EXPECT_TRUE(player.IsHidden());
    EXPECT_EQ(player.gameObject().layer(), MatchLayers::kDefault) << "monsters only see the Player layer";
    EXPECT_TRUE(cabinet.occupied());
    EXPECT_FALSE(cabinet.mybox->enabled());
    EXPECT_EQ(cabinet.sprDisplay->sprite, cabinet.closeCabinet);
    EXPECT_LT(Vector2::Distance(player.transform().position(), cabinet.transform().position()), 0.01f);

    player.CabinetHide();
    EXPECT_FALSE(player.IsHidden());
    EXPECT_EQ(player.gameObject().layer(), MatchLayers::kPlayer);
    EXPECT_FALSE(cabinet.occupied());
    EXPECT_TRUE(cabinet.mybox->enabled());
    EXPECT_EQ(cabinet.sprDisplay->sprite, cabinet.openCabinet);

    Place(player, {-2, 6});
    EXPECT_FALSE(hud->cabinetHideBtn->activeSelf()) << "gone once away from the cabinet";
}

// Seen from above, a wall in front of a tikkel hides it and a tikkel in front of a wall is drawn over it.
TEST_F(FurnitureTest, WallsAndCharactersAreDrawnByDepth) {
    StartNight(ModeGameType::Night1);
    const WallPainter* wall = GameObject::Find("Wall_5")->GetComponent<WallPainter>();  // y -1.5 .. 11.5
    const SkeletonRenderer* body = Player().GetComponent<SkeletonRenderer>();
    ASSERT_TRUE(wall && body);
    EXPECT_EQ(wall->sortingLayer, body->sortingLayer);
    Place(Player(), {8.5f, 2});  // beside it, above its foot: behind
    EXPECT_LT(body->sortingOrder, wall->sortingOrder);
    Place(Player(), {10, -2.5f});  // below it: in front
    EXPECT_GT(body->sortingOrder, wall->sortingOrder);
}

TEST_F(FurnitureTest, ACabinetChangesOnlyOnARealChange) {
    StartNight(ModeGameType::Night1);
    CabinetItem& cabinet = Cabinet();
    cabinet.sprDisplay->sprite = "marker";
    cabinet.Init(true);  // already free
    EXPECT_EQ(cabinet.sprDisplay->sprite, "marker");
    cabinet.Init(false);
    EXPECT_EQ(cabinet.sprDisplay->sprite, cabinet.closeCabinet);
    cabinet.Init(false);
    EXPECT_TRUE(cabinet.occupied());
}

// A caught character handed to a hole pipe goes down it and stays gone; the pipe opens and shuts 5 s
// after the last drop.
TEST_F(FurnitureTest, AHolePipeTakesACaughtCharacterAndShutsFiveSecondsAfterTheLastDrop) {
    StartNight(ModeGameType::Night1);
    HolepipeControl& hole = *Level().holepipelist.front();
    CharacterManager& first = *Level().listCharacter[1];
    CharacterManager& second = *Level().listCharacter[2];
    first.DeadState(BossType::Plushor, nullptr);
    hole.TakeCharacter(first);
    Advance(0.3);
    EXPECT_EQ(hole.state_holepipe, STATE_HOLEPIPE::OPEN);
    EXPECT_EQ(hole.holepipe->sprite, hole.openState);
    EXPECT_TRUE(first.InHole());
    EXPECT_LT(Vector2::Distance(first.transform().position(), hole.transform().position()), 0.01f);
    EXPECT_TRUE(first.IsDead());

    Advance(3.0);
    second.DeadState(BossType::Plushor, nullptr);
    hole.TakeCharacter(second);
    Advance(3.0);
    EXPECT_EQ(hole.state_holepipe, STATE_HOLEPIPE::OPEN) << "the second drop keeps it open";
    Advance(2.2);
    EXPECT_EQ(hole.state_holepipe, STATE_HOLEPIPE::CLOSE);
    EXPECT_EQ(hole.holepipe->sprite, hole.closeState);
}

TEST_F(FurnitureTest, HolePipeMarkersGoWhenTheNightIsLost) {
    StartNight(ModeGameType::Night1);
    HolepipeControl& hole = *Level().holepipelist.front();
    hole.ShowWayPoint(true);
    Rules().CheckLose(true);
    EXPECT_FALSE(hole.WayPointShown());
}

// A race room scatters its coins on its walking points, 2 units apart at least, and hands out walking
// points from its list.
TEST_F(FurnitureTest, ARaceRoomScattersItsCoinsAndHandsOutWalkingPoints) {
    LevelRoom room;
    room.box = test::FixtureBox({-8, -5}, {10, 8}, 30);
    room.totalCoinRoom = 4;
    room.doorId = 23;
    description.rooms = {room};
    StartNight(ModeGameType::Night1);
    ASSERT_EQ(Level().listRoomcontrol.size(), 1u);
    RoomControl& control = *Level().listRoomcontrol.front();
    ASSERT_FALSE(control.listPosRoom.empty());
    ASSERT_EQ(control.listPosCoin.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            EXPECT_GE(Vector2::Distance(control.listPosCoin[i], control.listPosCoin[j]), 2.0f);
    EXPECT_EQ(control.transform().children().size(), 4u) << "the coins are the room's children";
    for (int i = 0; i < 20; ++i) {
        const Vector2 p = control.GetPosRoom();
        EXPECT_NE(std::find(control.listPosRoom.begin(), control.listPosRoom.end(), p),
                  control.listPosRoom.end());
    }
    EXPECT_TRUE(control.DoorShut());
}

TEST_F(FurnitureTest, ARoomTooSmallForItsCoinsPlacesNone) {
    LevelRoom room;
    room.box = test::FixtureBox({-8, -5}, {4, 4}, 30);
    room.totalCoinRoom = 50;
    description.rooms = {room};
    StartNight(ModeGameType::Night1);
    EXPECT_TRUE(Level().listRoomcontrol.front()->listPosCoin.empty());
}

}  // namespace
}  // namespace tikkel
