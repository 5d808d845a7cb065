#include <gtest/gtest.h>

#include <string>

#include "match/actors/CharacterControl.h"
#include "match/actors/CharacterManager.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

// The tikkels of a key night as the game's templates make them.
class PlayerTemplateTest : public test::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        monstersHunt = false;
        StartCountdown(ModeGameType::Night1);
    }
    CharacterControl& Player() { return *Rules().charControl; }
};

// Every tikkel has its body, hands, ropes, sound and trail; only the player's own carries the light, the
// reach markers and the ring that tells it from the crowd.
TEST_F(PlayerTemplateTest, EveryTikkelCarriesWhatItsControlReads) {
    ASSERT_TRUE(Rules().charControl);
    ASSERT_GT(Level().listCharacter.size(), 1u);
    for (const auto& character : Level().listCharacter) {
        const bool player = character.Get() == &Player();
        SCOPED_TRACE(character->gameObject().name());
        EXPECT_TRUE(character->rb2D && character->myBox && character->ske_animation && character->animator);
        EXPECT_TRUE(character->boneHandRight && character->boneHandLeft);
        EXPECT_TRUE(character->ropeRight && character->ropeLeft);
        EXPECT_TRUE(character->shadow && character->nameDisplay);
        EXPECT_TRUE(character->audioControl && character->animationControl && character->ghost);
        EXPECT_EQ(character->gameObject().transform().Find("arrowDisplay") != nullptr, player);
    }
    const CharacterControl& player = Player();
    EXPECT_TRUE(player.lightBodyNormal && player.warningRed && player.warningBlue);
    ASSERT_TRUE(player.arrowDisplay);
    EXPECT_EQ(player.arrowDisplay->transform().parent(), &player.transform());
}

// The ring stays with the player's tikkel while it plays, goes when it is caught and comes back with a
// revive.
TEST_F(PlayerTemplateTest, TheRingMarksThePlayerUntilCaughtAndAgainAfterARevive) {
    CharacterControl& player = Player();
    ASSERT_TRUE(player.arrowDisplay);
    EXPECT_TRUE(player.arrowDisplay->activeInHierarchy());
    player.DeadState(BossType::Plushor, nullptr);
    Advance(0.1);
    EXPECT_FALSE(player.arrowDisplay->activeSelf());
    player.Revive();
    Advance(0.1);
    EXPECT_TRUE(player.arrowDisplay->activeInHierarchy());
}

}  // namespace
}  // namespace tikkel
