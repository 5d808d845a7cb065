/*
 * Drops the decoy through the player's skill in a started night, then checks where it stands, whom
 * it resembles and how it ends once caught. StartNight comes first in each test, as the player is
 * reached through the match rules. The decoy is found through the player's own reference, so the
 * skill has to run before a test looks for it.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/WorldText.h"
#include "match/world/CharacterStraw.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

// The straw decoy from the game's own pooled template, dropped by the player's skill.
class StrawDecoyTest : public test::WorldFixture {
protected:
    // Null while the player holds no straw object, which is how the last test tells a refused
    // drop.
    CharacterStraw* Straw() {
        return Player().strawObj ? Player().strawObj->GetComponent<CharacterStraw>() : nullptr;
    }
};

TEST_F(StrawDecoyTest, TheSkillLeavesALookAlikeWhereThePlayerStands) {
    StartNight(ModeGameType::Night1);
    Place(Player(), {-3.0f, -5.0f});
    Player().DropStraw_Skill();
    CharacterStraw* straw = Straw();
    ASSERT_NE(straw, nullptr);
    EXPECT_TRUE(straw->gameObject().activeInHierarchy());
    EXPECT_NEAR(straw->transform().position().x, -3.0f, 0.05f);
    EXPECT_NEAR(straw->transform().position().y, -5.0f, 0.05f);
    EXPECT_EQ(straw->path, "Char/B" + std::to_string(Player().id_Skin)) << "in the player's own skin";
    EXPECT_EQ(straw->txtName->text, Player().namePlayer);
    EXPECT_TRUE(straw->myBox->enabled());
    EXPECT_EQ(straw->gameObject().tag(), "Player") << "monsters take it for a tikkel";
}

TEST_F(StrawDecoyTest, ACaughtStrawSagsAndIsGone) {
    StartNight(ModeGameType::Night1);
    Player().DropStraw_Skill();
    CharacterStraw* straw = Straw();
    ASSERT_NE(straw, nullptr);
    straw->Caughted();
    EXPECT_FALSE(straw->myBox->enabled()) << "caught once only";
    EXPECT_FALSE(straw->txtName->enabled());
    // The waits follow the clip's own length: the decoy must still be there at 0.28 s plus half
    // the sag, and gone by 0.38 s plus the whole of it.
    const float sag = straw->ske_animation->GetDuration(CharacterStraw::strawCaught);
    Advance(0.28 + sag * 0.5);
    EXPECT_TRUE(straw->gameObject().activeSelf()) << "still sagging";
    Advance(sag * 0.5 + 0.1);
    EXPECT_FALSE(straw->gameObject().activeSelf());
}

TEST_F(StrawDecoyTest, ACaughtPlayerDropsNoStraw) {
    StartNight(ModeGameType::Night1);
    Player().DeadState(BossType::Plushor, nullptr);
    Player().DropStraw_Skill();
    EXPECT_EQ(Straw(), nullptr);
}

}  // namespace
}  // namespace tikkel
