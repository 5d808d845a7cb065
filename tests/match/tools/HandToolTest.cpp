#include <gtest/gtest.h>

#include "data/catalogues/Catalogues.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/system/Random.h"
#include "match/tools/RopeControl.h"
#include "match/ui/StickControls.h"
#include "match/world/ActivatedDoor.h"
#include "match/world/DoorObject.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

// The hand tool of the player's tikkel as the game's character template builds it, on the fixture
// level: its switch door at x = 10 and, on the machine night, three machines.
class HandToolTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        hudFromTemplate = true;  // the stick and the hand button
        Random::Seed(5);
        description.kind = LevelKind::Ordinary;
        data->itemsIngameData = &Catalogues::Shared().itemsIngameData;
    }
    RopeControl& Right() { return *Player().ropeRight; }
    RopeControl& Left() { return *Player().ropeLeft; }
    KeyLevel& Key(size_t i) { return *Level().lstKey[i]; }
    ActivatedDoor& Switch() { return *FindObjectOfType<ActivatedDoor>(); }
    // Sets the player down in the open west of the start with a key a few units to its right; the
    // other keys go to the far corner, out of reach.
    KeyLevel& KeyBeside() {
        for (size_t i = 1; i < Level().lstKey.size(); ++i) Key(i).transform().SetPosition({15.0f, -10.0f});
        KeyLevel& key = Key(0);
        key.transform().SetPosition(kSpot + Vector2{4.0f, 0.0f});
        Place(Player(), kSpot);
        return key;
    }
    static constexpr Vector2 kSpot{-14.0f, 3.0f};
    // The night with the scene's stick in the player's hand, as the match scene gives it.
    void Begin(ModeGameType night) {
        StartNight(night);
        Player().SetJoystick(BuildStickControls("ControlCanvas"));
    }
    // Fires the HUD's hand button, as a tap does.
    void PressHand() { Player().HandAttack(); }
};

TEST_F(HandToolTest, TheTemplateCarriesBothArmsWithTheirRopes) {
    Begin(ModeGameType::Night1);
    CharacterControl& player = Player();
    ASSERT_TRUE(player.ropeRight && player.ropeLeft);
    ASSERT_TRUE(player.boneHandRight && player.boneHandLeft);
    EXPECT_EQ(player.ropeRight->hand.Get(), player.boneHandRight.Get());
    EXPECT_EQ(player.ropeLeft->hand.Get(), player.boneHandLeft.Get());
    EXPECT_EQ(player.ropeRight->player.Get(), &player);
    EXPECT_GT(player.boneHandRight->transform().position().x, player.transform().position().x);
    EXPECT_NEAR(player.ropeRight->pushOutIncrement, player.ropeRight->ropWrap->line().width / 100.0f, 1e-6f);
    EXPECT_TRUE(player.warningRed && player.warningBlue && player.ghost);
}

// The right arm pulls a key home: out in 0.3 s, back in 0.2 s with the key on its end, then carried.
TEST_F(HandToolTest, TheRightArmPullsAKeyIntoTheHands) {
    Begin(ModeGameType::Night1);
    KeyLevel& key = KeyBeside();
    Advance(0.1);
    ASSERT_EQ(Player().targetAction.Get(), &key.gameObject());
    ASSERT_TRUE(Player().warningRed->activeSelf());
    ASSERT_TRUE(hud->attackHandBtn->interactable);
    PressHand();
    EXPECT_TRUE(Right().isRopeShot);
    EXPECT_FALSE(Player().warningRed->activeSelf());
    Advance(0.2);
    EXPECT_EQ(Player().keyDrop.Get(), nullptr) << "still flying";
    EXPECT_GT(Right().ropWrap->line().points.size(), 1u) << "the rope is drawn while out";
    Advance(0.15);
    EXPECT_EQ(Player().keyDrop.Get(), &key) << "taken where the rope landed";
    EXPECT_EQ(key.gameObject().tag(), "Untagged");
    EXPECT_FALSE(Player().IsCarry()) << "not in the hands before the rope is back";
    const float before = key.transform().position().x;
    Advance(0.1);
    EXPECT_LT(key.transform().position().x, before) << "the key rides back on the rope";
    Advance(0.25);
    EXPECT_FALSE(Right().isRopeShot);
    EXPECT_TRUE(Right().ropWrap->line().points.empty());
    EXPECT_TRUE(Player().IsCarry());
    EXPECT_FALSE(key.gameObject().activeSelf());
    EXPECT_EQ(Level().lstCurrentKeyAIMove.size(), 5u);
}

// While the right rope is out another right shot does nothing; the left arm still fires and opens
// the door from its switch. A rope that lands on nothing comes back and frees its arm.
TEST_F(HandToolTest, EachArmFiresOnceAtATimeAndTheLeftOneHitsDoorSwitches) {
    Begin(ModeGameType::Night1);
    Place(Player(), {5.0f, -3.0f});
    DoorObject& door = *Switch().door;
    ASSERT_TRUE(door.IsShut());
    Right().ShootTheRope(Vector2{5.0f, 3.0f});  // the open floor
    ASSERT_TRUE(Right().isRopeShot);
    Right().ShootTheRope(Switch().transform().position());
    Left().ShootTheRope(Switch().transform().position());
    EXPECT_TRUE(Left().isRopeShot);
    Advance(0.7);
    EXPECT_FALSE(Right().isRopeShot) << "back from the empty floor";
    EXPECT_FALSE(Left().isRopeShot);
    EXPECT_FALSE(door.IsShut()) << "the left arm hit the switch";
    EXPECT_FALSE(Player().IsCarry());
}

TEST_F(HandToolTest, TheHandButtonHitsAMachineInReach) {
    description.kind = LevelKind::Train;
    Begin(ModeGameType::Night3);
    MachineController& machine = *Level().listMachineIngame.front();
    const int needed = machine.numberActive;
    const Vector2 at = machine.transform().position();
    Place(Player(), at + Vector2{4.0f, 0.0f});
    Advance(0.1);
    ASSERT_EQ(Player().targetAction.Get(), &machine.gameObject());
    PressHand();
    Advance(0.7);
    EXPECT_EQ(machine.numberActive, needed - 1);
    EXPECT_EQ(Rules().currentCollectObject, 1);
    EXPECT_EQ(machine.transform().position(), at) << "a machine is hit, not pulled";
    EXPECT_FALSE(Player().ropeRight->isRopeShot);
}

// Caught while the rope pulls a key: the rope is cut and the key falls back onto the map, free.
TEST_F(HandToolTest, ACatchWhilePullingPutsTheKeyBackOnTheMap) {
    Begin(ModeGameType::Night1);
    KeyLevel& key = KeyBeside();
    Advance(0.1);
    PressHand();
    Advance(0.35);
    ASSERT_EQ(Player().keyDrop.Get(), &key);
    GameObject* hold = CreateGameObject("Hold");
    Player().DeadState(BossType::Plushor, hold);
    EXPECT_FALSE(Right().isRopeShot) << "the hidden hand cut the rope";
    Advance(0.5);
    EXPECT_EQ(Player().keyDrop.Get(), nullptr);
    EXPECT_TRUE(key.gameObject().activeSelf());
    EXPECT_EQ(key.gameObject().tag(), KeyLevel::kFreeTag);
    EXPECT_FALSE(Player().IsCarry());
}

}  // namespace
}  // namespace tikkel
