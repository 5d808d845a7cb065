/*
 * Checks that a race room's coins pay out on touch and can be pulled towards an object. SetUp only
 * fills in the level description, so each test calls StartNight before it looks up the coins. A
 * character is then moved onto a coin, or a coin towards a magnet, and the coin's own state is
 * compared with the running total in Rules().coinValue.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Text.h"
#include "match/world/CoinIngameController.h"
#include "match/world/RoomControl.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

// The race night's coins, as the level's rooms place them from the game's coin template.
class CoinsTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        description.kind = LevelKind::Race;
        // One room asking for three coins replaces the whole room list. The tests index coins 0 to
        // 2, so a smaller total would break them.
        LevelRoom room;
        room.box = test::FixtureBox({-12.0f, -4.0f}, {10.0f, 8.0f}, 30);
        room.index = 1;
        room.totalCoinRoom = 3;
        description.rooms = {room};
    }
    std::vector<CoinIngameController*> Coins() { return engine.FindObjectsOfType<CoinIngameController>(); }
    // Walks a character onto a coin from a unit away, as a touch happens in play.
    void WalkOnto(CharacterManager& who, const CoinIngameController& coin) {
        const Vector2 at = coin.transform().position();
        // Starting 1.2 units to the right and moving at 6 units a second for 0.2 s covers 1.2
        // units, which ends the walk on the coin. The velocity is then cleared so the body does
        // not drift on during later Advance calls.
        Place(who, at + Vector2{1.2f, 0.0f});
        who.rb2D->SetVelocity({-6.0f, 0.0f});
        Advance(0.2);
        who.rb2D->SetVelocity({});
    }
    CharacterManager& Bot() { return *Level().listCharacter[1]; }
};

TEST_F(CoinsTest, TheRoomsCoinsPayTheirWorthOnlyToThePlayer) {
    StartNight(ModeGameType::Night4);
    std::vector<CoinIngameController*> coins = Coins();
    ASSERT_EQ(coins.size(), 3u) << "the room placed its coins";
    for (CoinIngameController* coin : coins) EXPECT_EQ(coin->ItemValue(), 5);
    CoinIngameController& mine = *coins[0];
    // Read before the pick-up, because the coin rises and its final height is compared with this
    // one.
    const float lying = mine.transform().position().y;
    WalkOnto(Player(), mine);
    EXPECT_EQ(Rules().coinValue, 5);
    EXPECT_TRUE(mine.collected());
    EXPECT_FALSE(mine.myCollider->enabled());
    EXPECT_FALSE(mine.shadowFakeObj->activeSelf());
    EXPECT_TRUE(mine.valueText->gameObject().activeSelf());
    EXPECT_EQ(mine.valueText->text, "+5");
    EXPECT_TRUE(mine.coinVFX && mine.coinVFX->activeSelf()) << "the pick-up sparkles";
    Advance(0.5);
    EXPECT_FALSE(mine.gameObject().activeSelf()) << "risen and gone";
    EXPECT_GT(mine.transform().position().y, lying + 1.9f);

    CoinIngameController& theirs = *coins[1];
    WalkOnto(Bot(), theirs);
    EXPECT_TRUE(theirs.collected());
    EXPECT_EQ(Rules().coinValue, 5) << "a bot's coin is cleared away unpaid";
    // The bot's touch already marked this coin collected, so a total of 5 rather than 10 shows
    // that a second touch pays nothing.
    WalkOnto(Player(), theirs);
    EXPECT_EQ(Rules().coinValue, 5) << "a coin is taken once";
}

// A coin pulled in by a magnet is collected, and counted, once within 0.1 units of what pulls it.
TEST_F(CoinsTest, ACoinFollowingThePlayerIsCollectedWhenItArrives) {
    StartNight(ModeGameType::Night4);
    CoinIngameController& coin = *Coins()[2];
    GameObject* magnet = CreateGameObject("Magnet");
    magnet->transform().SetPosition(coin.transform().position() + Vector2{3.0f, 0.0f});
    coin.myCollider->SetEnabled(false);  // only the pull reaches it
    coin.SetFollow(true, magnet);
    EXPECT_FALSE(coin.shadowFakeObj->activeSelf());
    Advance(0.2);
    EXPECT_FALSE(coin.collected()) << "still on its way";
    Advance(1.5);
    EXPECT_TRUE(coin.collected());
    EXPECT_EQ(Rules().coinValue, 5);
}

}  // namespace
}  // namespace tikkel
