#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "NightSimulation.h"

namespace tikkel {
namespace {

struct Case {
    int night;
    bool monsterSide;
    uint64_t seed;
};

class BalanceTest : public ::testing::TestWithParam<Case> {};

// The computer plays the night from the home screen on, on the tikkel side with the bots' brain and on the
// monster side with the monsters' brain; whether it wins is the balance table's business, but every
// night must come to a result by the end of its countdown.
TEST_P(BalanceTest, AComputerPlayedNightEndsInAResult) {
    const Case c = GetParam();
    const NightOutcome outcome =
        SimulateNight({.night = c.night, .monsterSide = c.monsterSide, .seed = c.seed});
    ASSERT_EQ(outcome.error, "");
    EXPECT_TRUE(outcome.decided);
    EXPECT_LE(outcome.secondsToResult, 47.0) << "the 45 s countdown decides it at the latest";
    EXPECT_GT(outcome.frames, 0);
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const uint64_t seed : {3u, 8u}) {
        for (int night = 1; night <= 4; ++night) cases.push_back({night, false, seed});
        // The race has no monster side.
        for (int night = 1; night <= 3; ++night) cases.push_back({night, true, seed});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Nights, BalanceTest, ::testing::ValuesIn(Cases()), [](const auto& param) {
    return "Night" + std::to_string(param.param.night) + (param.param.monsterSide ? "Monster" : "Tikkel") +
           "Seed" + std::to_string(param.param.seed);
});

}  // namespace
}  // namespace tikkel
