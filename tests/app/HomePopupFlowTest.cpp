#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;
using Json = nlohmann::ordered_json;

// The daily reward of a second day of play: it opens by itself on the home screen and every way of
// claiming it ends on the home screen with the gift saved (day 1 gives 100 diamonds).
struct Claim {
    const char* name;
    const char* houseAdsFail;  // how the video backend fails, or null for a working one
    const char* steps;
    int diamonds;
};

const Claim kClaims[] = {
    // "No, thanks" takes the plain gift once it shows, after 2 s.
    {"NoThanks", nullptr, R"({"wait":2.3},{"tap":"noThanks"},)", 100},
    // The back key takes the plain gift too, but only once it is offered.
    {"BackKey", nullptr,
     R"({"key":"escape","hold":0.1},{"wait":0.5},{"until":{"ui":"Popup/DailyRewardPopup"},"timeout":0.1},)"
     R"({"wait":2},{"key":"escape","hold":0.1},)",
     100},
    // A video watched to its end doubles the gift, and brings its own diamond.
    {"Doubled", nullptr, R"({"wait":1.5},{"tap":"claimX2"},{"wait":6.5},{"tap":"btnCloseAd"},)", 201},
    // A video that cannot load leaves the calendar open with its plain claim.
    {"FailedVideo", "load",
     R"({"wait":0.5},{"tap":"claimX2"},{"wait":3},{"until":{"ui":"Popup/DailyRewardPopup"},"timeout":0.1},)"
     R"({"tap":"noThanks"},)",
     100},
};

class DailyRewardFlowTest : public ::testing::TestWithParam<Claim> {};

TEST_P(DailyRewardFlowTest, ClaimsTheDaysGiftAndStaysHome) {
    const Claim& claim = GetParam();
    ScratchDir dir(std::string("daily-") + claim.name);
    const auto data = dir.path() / "data";
    // The first start asks the player's name; the gift waits for the next day.
    const auto first = dir.Write(
        "first.json",
        R"([{"until":{"scene":"HomeScene"},"timeout":15},{"tap":"okButton"},{"wait":1},{"quit":true}])");
    auto run =
        RunGame("--headless --seed 3 --script " + first.string(), data, "TIKKEL_CLOCK=2027-01-01T12:00:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto dump = dir.path() / "end.json";
    const auto script = dir.Write(
        "s.json", std::string(R"([{"until":{"ui":"Popup/DailyRewardPopup"},"timeout":15},)") + claim.steps +
                      R"({"wait":1},{"dump":")" + dump.string() + R"("},{"quit":true}])");
    std::string launcher = "TIKKEL_CLOCK=2027-01-02T12:00:00";
    if (claim.houseAdsFail) launcher += std::string(" TIKKEL_HOUSE_ADS_FAIL=") + claim.houseAdsFail;
    run = RunGame("--headless --seed 3 --script " + script.string(), data, launcher);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const Json state = Json::parse(in, nullptr, false);
    ASSERT_TRUE(state.is_object()) << run.output;
    EXPECT_EQ(state["scene"], "HomeScene");
    EXPECT_TRUE(state["ui"]["Popup"].empty()) << state["ui"].dump();
    EXPECT_EQ(state["save"]["Diamond"], claim.diamonds);
    EXPECT_EQ(state["save"]["indexOfDayDaily"], 1);
    EXPECT_EQ(state["save"]["dayClamReward"], 2);
}

INSTANTIATE_TEST_SUITE_P(Claims, DailyRewardFlowTest, ::testing::ValuesIn(kClaims),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tikkel
