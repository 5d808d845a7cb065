#include <gtest/gtest.h>

#include "NightSimulation.h"

namespace tikkel {
namespace {

struct Case {
    int night;
    bool monsterSide;
};

class BalanceTest : public ::testing::TestWithParam<Case> {};

// The computer plays the night from the home screen on; whether it wins is the balance table's
// business, but every night must come to a result by the end of its countdown.
TEST_P(BalanceTest, AComputerPlayedNightEndsInAResult) {
    const Case c = GetParam();
    const NightOutcome outcome = SimulateNight({.night = c.night, .monsterSide = c.monsterSide, .seed = 3});
    ASSERT_EQ(outcome.error, "");
    EXPECT_TRUE(outcome.decided);
    EXPECT_LE(outcome.secondsToResult, 47.0) << "the 45 s countdown decides it at the latest";
    EXPECT_GT(outcome.frames, 0);
}

INSTANTIATE_TEST_SUITE_P(Nights, BalanceTest,
                         ::testing::Values(Case{1, false}, Case{2, false}, Case{3, false}, Case{4, false},
                                           Case{2, true}),
                         [](const auto& param) {
                             return "Night" + std::to_string(param.param.night) +
                                    (param.param.monsterSide ? "Monster" : "Tikkel");
                         });

}  // namespace
}  // namespace tikkel
