#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "engine/system/Random.h"

namespace tikkel {
namespace {

TEST(ShuffleTest, NoElementStaysInPlaceForTwoOrMore) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::Seed(seed);
        for (int n = 2; n <= 12; ++n) {
            std::vector<int> list(static_cast<size_t>(n));
            std::iota(list.begin(), list.end(), 0);
            Shuffle(list);
            for (int i = 0; i < n; ++i)
                ASSERT_NE(list[static_cast<size_t>(i)], i) << "seed " << seed << " n " << n;
        }
    }
}

TEST(ShuffleTest, EveryCyclicOrderIsEquallyLikely) {
    // Drawing j uniformly below i gives each of the (n-1)! single-cycle orders with equal chance.
    Random::Seed(7);
    const int trials = 60000;
    std::map<std::vector<int>, int> seen;
    for (int t = 0; t < trials; ++t) {
        std::vector<int> list{0, 1, 2, 3};
        Shuffle(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, trials / 6, trials / 6 * 0.05);
}

TEST(ShuffleTest, EmptyAndSingleAreLeftAlone) {
    std::vector<int> empty;
    Shuffle(empty);
    std::vector<int> one{42};
    Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(GetRandomTest, MissingOrEmptyGivesTheDefault) {
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(GetRandom(missing), 0);
    EXPECT_EQ(GetRandom(std::vector<std::string>{}), "");
    Random::Seed(3);
    std::set<int> drawn;
    const std::set<int> source{4, 5, 6};
    for (int i = 0; i < 200; ++i) drawn.insert(GetRandom(source));
    EXPECT_EQ(drawn, source) << "every element can be drawn, from any collection";
}

TEST(RandomTest, SeedMakesRunsRepeatAndRangesHoldTheirBounds) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    Random::Seed(99);
    const auto first = draw();
    Random::Seed(99);
    EXPECT_EQ(draw(), first);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-3, 3);
        EXPECT_TRUE(v >= -3 && v < 3);
        const float f = Random::Range(0.5f, 0.75f);
        EXPECT_TRUE(f >= 0.5f && f <= 0.75f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its start";
}

// The numbers a seed gives are the generator's own (64-bit Mersenne twister, fixed by the language
// standard), drawn by a method of ours, so a night replays the same with any standard library. The
// values were worked out from the generator's published algorithm, not by this code.
TEST(RandomTest, ASeedDrawsTheSameIntegersOnEveryPlatform) {
    Random::Seed(2027);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(Random::Range(0, 1000));
    EXPECT_EQ(drawn, (std::vector<int>{88, 658, 827, 803, 919, 246, 759, 604}));
    Random::Seed(2027);
    EXPECT_EQ(Random::Range(-5, 3), -5);
    EXPECT_EQ(Random::Range(-5, 3), -3);
    EXPECT_EQ(Random::Range(-5, 3), -2);
}

// Picks of what is only heard or seen come from a stream of their own: however many a run makes, the
// game's own draws stay those of its seed, and the seed replays those picks too.
TEST(RandomTest, CosmeticPicksLeaveTheGamesDrawsAlone) {
    const std::vector<int> variants{0, 1, 2};
    auto play = [&](int cosmeticPicksPerDraw) {
        std::vector<int> game, heard;
        for (int i = 0; i < 40; ++i) {
            for (int k = 0; k < cosmeticPicksPerDraw; ++k) heard.push_back(GetCosmeticRandom(variants));
            game.push_back(Random::Range(0, 1000));
        }
        return std::pair{game, heard};
    };
    Random::Seed(11);
    const auto silent = play(0);
    Random::Seed(11);
    const auto noisy = play(3);
    EXPECT_EQ(noisy.first, silent.first);
    Random::Seed(11);
    EXPECT_EQ(play(3).second, noisy.second);
    EXPECT_EQ(std::set<int>(noisy.second.begin(), noisy.second.end()), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(GetCosmeticRandom(std::vector<int>{}), 0);
}

}  // namespace
}  // namespace tikkel
