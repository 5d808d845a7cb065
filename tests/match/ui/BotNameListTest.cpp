#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/system/Random.h"
#include "match/ui/BotNameList.h"

namespace tikkel {
namespace {

struct NameCase {
    std::vector<std::string> pool;
    std::size_t fromPool;  // how many of the drawn names must come from the pool
};

// Twenty distinct names every time; the pool's own names are used before any numbered one.
TEST(BotNameListTest, DrawsDistinctNamesAndTopsUpAShortList) {
    std::vector<std::string> big;
    for (int i = 0; i < 30; ++i) big.push_back("Name" + std::to_string(i));
    const std::vector<NameCase> cases{
        {big, 20},
        {{"Ann", "Ann", "Bo", "", "Bo", "Cy"}, 3},
        {{}, 0},
        {{"Player 1", "Zed"}, 2},  // a pool name that looks like a fallback is not repeated
    };
    Random::Seed(3);
    for (const NameCase& c : cases) {
        const std::vector<std::string> names = DrawBotNames(c.pool, 20);
        ASSERT_EQ(names.size(), 20u);
        const std::set<std::string> unique(names.begin(), names.end());
        EXPECT_EQ(unique.size(), 20u);
        std::size_t fromPool = 0;
        for (const std::string& name : unique)
            fromPool += std::find(c.pool.begin(), c.pool.end(), name) != c.pool.end();
        EXPECT_EQ(fromPool, c.fromPool) << c.pool.size();
        EXPECT_FALSE(unique.count(""));
    }
}

TEST(BotNameListTest, TheDrawVariesFromNightToNight) {
    std::vector<std::string> big;
    for (int i = 0; i < 40; ++i) big.push_back("Name" + std::to_string(i));
    Random::Seed(5);
    EXPECT_NE(DrawBotNames(big, 20), DrawBotNames(big, 20));
}

}  // namespace
}  // namespace tikkel
