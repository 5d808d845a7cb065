/*
 * Checks how the game draws a level number for each night and how large a night's target is. The
 * draws remember the last ordinary level in the static previousMapMode2, so SetUp seeds the
 * generator and resets that field before each LevelChoiceTest case. The target checks are plain
 * lookups and need neither.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/GameData.h"
#include "engine/system/Random.h"
#include "match/GameController.h"

namespace tikkel {
namespace {

class LevelChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Seed(11);
        GameController::previousMapMode2 = 1;
    }
};

TEST_F(LevelChoiceTest, EachNightDrawsFromItsOwnLevels) {
    const struct {
        ModeGameType night;
        std::set<int32_t> levels;
    } cases[] = {
        {ModeGameType::Night1, {2, 4, 5, 1}}, {ModeGameType::Night2, {1, 2, 4, 5}},
        {ModeGameType::Night3, {3, 6}},       {ModeGameType::Night4, {8, 9}},
        {ModeGameType::Night7, {1, 2, 4, 5}},
    };
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        // Two hundred draws make it very unlikely that one of at most four levels is missed.
        // Comparing whole sets then catches both a missing level and a foreign one.
        for (int i = 0; i < 200; ++i) seen.insert(GameController::PickLevelNumber(c.night));
        EXPECT_EQ(seen, c.levels) << "night " << static_cast<int>(c.night);
    }
}

TEST_F(LevelChoiceTest, TheFirstOrdinaryPickSkipsLevelOne) {
    for (uint64_t seed = 0; seed < 50; ++seed) {
        Random::Seed(seed);
        GameController::previousMapMode2 = 1;
        EXPECT_NE(GameController::PickLevelNumber(ModeGameType::Night1), 1);
    }
}

// Train and race nights in between do not count: two ordinary nights in a row never share a level.
TEST_F(LevelChoiceTest, NeverTheSameOrdinaryLevelTwiceInARow) {
    const ModeGameType nights[] = {ModeGameType::Night1, ModeGameType::Night2, ModeGameType::Night3,
                                   ModeGameType::Night4, ModeGameType::Night5};
    // Starts at the value SetUp gave previousMapMode2, so the first pass is held to the same rule
    // as the later ones.
    int32_t previous = 1;
    for (int i = 0; i < 500; ++i) {
        // The upper bound has to be exclusive: nights has indices 0 to 4.
        const ModeGameType night = nights[Random::Range(0, 5)];
        const int32_t level = GameController::PickLevelNumber(night);
        if (night == ModeGameType::Night3 || night == ModeGameType::Night4) {
            EXPECT_EQ(GameController::previousMapMode2, previous);
            continue;
        }
        EXPECT_NE(level, previous);
        EXPECT_EQ(GameController::previousMapMode2, level);
        previous = level;
    }
}

TEST(NightTargetTest, NightsPastTheTableUseItsLastEntry) {
    EXPECT_EQ(GameController::NightTarget(ModeGameType::Night1), 6);
    EXPECT_EQ(GameController::NightTarget(ModeGameType::Night3), 9);
    EXPECT_EQ(GameController::NightTarget(ModeGameType::Night4), 1);
    EXPECT_EQ(GameController::NightTarget(ModeGameType::Night10), 1);
}

}  // namespace
}  // namespace tikkel
