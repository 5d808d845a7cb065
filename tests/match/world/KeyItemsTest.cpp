#include <gtest/gtest.h>

#include <string>

#include "data/catalogues/Catalogues.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skin.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Light2D.h"
#include "engine/system/Random.h"
#include "match/actors/PlayerBoosters.h"
#include "match/world/KeyLevel.h"
#include "match/world/TargetKeyLevel.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

// The key night on the fixture level, everything from the game's own templates: the pooled player's
// character and keys, and the start point the level builds.
class KeyItemsTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Random::Seed(5);  // the same key layout every run
        description.kind = LevelKind::Ordinary;
        data->itemsIngameData = &Catalogues::Shared().itemsIngameData;  // as the game's services give it
    }
    KeyLevel& Key(size_t i) { return *Level().lstKey[i]; }
    TargetKeyLevel& Start() { return *Level().startPoint; }
    // Walks the last stretch onto `at`, as a player does (a body put down while asleep feels no touch).
    // Keys lie at random: the walk comes in from a side clear of walls.
    void Reach(Vector2 at) {
        Vector2 from{0.0f, 1.2f};
        for (Vector2 side :
             {Vector2{0.0f, 1.2f}, Vector2{0.0f, -1.2f}, Vector2{1.2f, 0.0f}, Vector2{-1.2f, 0.0f}})
            if (Physics2D::OverlapCircleAll(at + side, 0.6f, MatchLayers::kGridObstacleMask,
                                            QueryTriggers::Ignore)
                    .empty()) {
                from = side;
                break;
            }
        Place(Player(), at + from);
        Player().rb2D->SetVelocity(from * -5.0f);
        Advance(0.2);
        Player().rb2D->SetVelocity({});
        Advance(0.05);
    }
    void Take(size_t i) { Reach(Key(i).transform().position()); }
    void Deliver() {
        Reach(Start().transform().position());
        Place(Player(), Start().transform().position() + Vector2{0.0f, -4.0f});  // and off the pad again
    }
    // The image the carried key shows in the character's hands, if any.
    std::string CarriedImage() {
        std::string found;
        if (const Skin* skin = Player().ske_animation->skeleton()->skin())
            skin->ForEach([&](int, const RegionAttachment& a) {
                if (a.image.find("/item") != std::string::npos) found = a.image;
            });
        return found;
    }
};

TEST_F(KeyItemsTest, WalkingIntoAKeyCarriesItShowingThePictureOfTheDrawnSet) {
    StartNight(ModeGameType::Night1);
    const int set = hud->currentCollect;
    EXPECT_EQ(hud->currentPictureIndex, set) << "the carried picture follows the set the night drew";
    ASSERT_EQ(Level().lstKey.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Key(i).gameObject().tag(), KeyLevel::kFreeTag) << i;
    Take(3);
    EXPECT_EQ(Player().keyDrop.Get(), &Key(3));
    EXPECT_TRUE(Player().IsCarry());
    EXPECT_FALSE(Key(3).gameObject().activeSelf());
    EXPECT_EQ(Key(3).gameObject().tag(), "Untagged");
    EXPECT_EQ(Level().lstCurrentKeyAIMove.size(), 5u);
    EXPECT_EQ(Player().stateAnim, STATE_ANIM_CHARACTER::IDLECARRY);
    EXPECT_NE(CarriedImage().find("item" + std::to_string(set + 1) + "_3"), std::string::npos)
        << CarriedImage();

    Take(4);
    EXPECT_EQ(Player().keyDrop.Get(), &Key(3)) << "one key at a time";
    EXPECT_TRUE(Key(4).gameObject().activeSelf());
}

TEST_F(KeyItemsTest, ADeliveryCompletesItsPieceTicksTheStripAndCounts) {
    hudFromTemplate = true;
    StartNight(ModeGameType::Night1);
    Take(2);
    Deliver();
    EXPECT_EQ(Rules().currentCollectObject, 1);
    EXPECT_EQ(Start().delivered, 1);
    EXPECT_TRUE(Start().PieceShown(2));
    for (int other : {0, 1, 3, 4, 5}) EXPECT_FALSE(Start().PieceShown(other)) << other;
    EXPECT_FALSE(Player().IsCarry());
    EXPECT_FALSE(Player().keyDrop);
    EXPECT_TRUE(CarriedImage().empty()) << "empty hands";
    EXPECT_FALSE(Key(2).gameObject().activeSelf()) << "a delivered key stays off the map";

    Deliver();
    EXPECT_EQ(Rules().currentCollectObject, 1) << "arriving empty-handed counts nothing";
}

TEST_F(KeyItemsTest, ACaughtCarrierIsNotCountedAndItsKeyFallsBackOntoTheMap) {
    StartNight(ModeGameType::Night1);
    Take(1);
    Place(Player(), {3.0f, -5.0f});
    Player().DeadState(BossType::Plushor, nullptr);
    Start().Deliver(Player());
    EXPECT_EQ(Rules().currentCollectObject, 0) << "caught on the way";
    Advance(0.5);  // the monster's colour delay, then the key is dropped
    EXPECT_FALSE(Player().keyDrop);
    EXPECT_TRUE(Key(1).gameObject().activeSelf());
    EXPECT_EQ(Key(1).gameObject().tag(), KeyLevel::kFreeTag);
    EXPECT_NEAR(Key(1).transform().position().x, 3.0f, 0.1f);
    EXPECT_NEAR(Key(1).transform().position().y, -5.0f, 0.1f);
    EXPECT_EQ(Level().lstCurrentKeyAIMove.size(), 6u) << "free for anyone again";
}

TEST_F(KeyItemsTest, TheSixthDeliveryWinsTheNightWithTheCharacterDancing) {
    StartNight(ModeGameType::Night1);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(Rules().isWin) << i;
        Take(i);
        ASSERT_TRUE(Player().IsCarry()) << i;
        Deliver();
    }
    EXPECT_EQ(Rules().currentCollectObject, 6);
    EXPECT_TRUE(Rules().isWin);
    Advance(0.2);
    EXPECT_EQ(Player().stateAnim, STATE_ANIM_CHARACTER::WIN) << "the last delivery does not stop the dance";
}

// After two lost nights the first two keys count as delivered: their pieces show half a second after
// the strip is built, and four more deliveries win.
TEST_F(KeyItemsTest, KeysOfLostNightsShowTheirPiecesAndCount) {
    GameData::CountLoseMode = 2;
    StartNight(ModeGameType::Night1);
    EXPECT_FALSE(Start().PieceShown(0));
    Advance(0.6);
    EXPECT_TRUE(Start().PieceShown(0));
    EXPECT_TRUE(Start().PieceShown(1));
    EXPECT_EQ(Rules().currentCollectObject, 2);
    for (size_t i = 2; i < 6; ++i) {
        Take(i);
        Deliver();
    }
    EXPECT_TRUE(Rules().isWin);
}

TEST_F(KeyItemsTest, OnOtherNightsTheStartTakesNoKeysAndShowsNoPicture) {
    StartNight(ModeGameType::Night2);
    ASSERT_TRUE(Start().target);
    EXPECT_FALSE(Start().target->activeSelf());
}

// The player's character carries its own light from the template; the map booster widens it to the
// whole map from the start, and without it the light stays small until the night is won.
TEST_F(KeyItemsTest, TheMapBoosterWidensThePlayersLight) {
    GameController::listSkillAdded = {SkillNameType::ShowMap};
    StartNight(ModeGameType::Night1);
    ASSERT_TRUE(Player().lightBodyNormal) << "the template carries the light";
    EXPECT_EQ(Player().lightBodyNormal->radius, PlayerBoosters::kWholeMapLightRadius);
}

TEST_F(KeyItemsTest, WithoutTheMapBoosterTheLightStaysSmallUntilTheWin) {
    StartNight(ModeGameType::Night1);
    ASSERT_TRUE(Player().lightBodyNormal);
    EXPECT_EQ(Player().lightBodyNormal->radius, CharacterControl::kCarriedLightRadius);
    Player().WinState();
    EXPECT_EQ(Player().lightBodyNormal->radius, PlayerBoosters::kWholeMapLightRadius);
}

}  // namespace
}  // namespace tikkel
