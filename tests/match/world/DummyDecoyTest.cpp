#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolingManager.h"
#include "match/world/CharacterStraw.h"
#include "match/world/DummyController.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

// The monster decoy from the game's pool on the fixture level, whose wall at x = 10 shields the east.
class DummyDecoyTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        description.kind = LevelKind::Ordinary;
        StartNight(ModeGameType::Night1);
        // The bots stand in a row along the north wall, out of every test's reach.
        for (size_t i = 1; i < Level().listCharacter.size(); ++i)
            Place(*Level().listCharacter[i], {-17.0f + 0.9f * static_cast<float>(i), 9.5f});
    }
    DummyController& Drop(Vector2 at) {
        GameObject* object = PoolingManager::Instance().GetObject(NamePrefabPool::DummyBoss, at);
        return *object->GetComponent<DummyController>();
    }
    CharacterManager& Bot() { return *Level().listCharacter[1]; }
};

TEST_F(DummyDecoyTest, WithNobodyInReachItKeepsPatrolling) {
    Place(Player(), {0.0f, -4.0f});
    DummyController& dummy = Drop({14.0f, 3.0f});
    EXPECT_EQ(dummy.currentState, DummyState::Idle);
    Advance(0.4);
    EXPECT_EQ(dummy.currentState, DummyState::Idle) << "it waits half a second";
    Advance(3.0);
    EXPECT_EQ(dummy.currentState, DummyState::Patrol);
    EXPECT_TRUE(dummy.gameObject().activeSelf());
    // A tikkel behind the wall, well within its look-around, is not seen either.
    Place(Player(), {11.5f, 3.0f});
    DummyController& west = Drop({8.0f, 3.0f});
    Advance(2.0);
    EXPECT_EQ(west.currentState, DummyState::Patrol);
}

// It runs at a tikkel and bursts beside it: that tikkel is stunned and a straw decoy next to it caught.
TEST_F(DummyDecoyTest, ItRunsAtATikkelAndItsBurstStunsItAndCatchesAStraw) {
    Place(Player(), {7.4f, 3.0f});
    Player().InstanceCharStraw();
    CharacterStraw& straw = *Player().strawObj->GetComponent<CharacterStraw>();
    DummyController& dummy = Drop({2.0f, 3.0f});
    Advance(0.6);
    EXPECT_EQ(dummy.currentState, DummyState::Chase);
    EXPECT_TRUE(dummy.chaseTrans);
    Vector2 last = dummy.transform().position();
    for (int frame = 0; frame < 600 && dummy.gameObject().activeSelf(); ++frame) {
        last = dummy.transform().position();
        Advance(1.0 / 60.0);
    }
    ASSERT_FALSE(dummy.gameObject().activeSelf()) << "burst and back in the pool";
    EXPECT_GT(last.x, 4.5f) << "it ran at the tikkel before bursting";
    EXPECT_EQ(dummy.currentState, DummyState::None);
    EXPECT_TRUE(Player().isStunned);
    EXPECT_TRUE(straw.IsCaught());
}

// A bot just behind the wall, as near the burst as the tikkel that set it off, is spared.
TEST_F(DummyDecoyTest, AWallBetweenTheBurstAndATikkelShieldsIt) {
    Place(Player(), {7.6f, 3.0f});
    Place(Bot(), {11.0f, 3.0f});
    DummyController& dummy = Drop({9.0f, 3.0f});
    Advance(3.0);
    ASSERT_FALSE(dummy.gameObject().activeSelf());
    EXPECT_TRUE(Player().isStunned);
    EXPECT_FALSE(Bot().isStunned);
}

// Once it chases it bursts within five seconds, even if it never gets there.
TEST_F(DummyDecoyTest, AChaseEndsInABurstWithinFiveSeconds) {
    Place(Player(), {0.0f, -4.0f});
    DummyController& dummy = Drop({0.0f, 0.0f});
    dummy.speedChase = 0.0f;  // rooted to the spot
    Advance(0.6);
    ASSERT_EQ(dummy.currentState, DummyState::Chase);
    Advance(4.6);
    EXPECT_EQ(dummy.currentState, DummyState::Chase) << "still chasing";
    Advance(0.5);
    EXPECT_EQ(dummy.currentState, DummyState::Attack);
    Advance(2.0);
    EXPECT_FALSE(dummy.gameObject().activeSelf()) << "burst";
    EXPECT_FALSE(Player().isStunned) << "four units off: out of the burst";
}

}  // namespace
}  // namespace tikkel
