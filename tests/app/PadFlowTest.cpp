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

// A player with a gamepad and nothing else: the first press of the d-pad shows the ring, A presses, B
// goes back. From the first start's name through the home screen into a night (B at its side choice
// opens the settings and B again closes them), out of it by B and the settings' home button, past the
// interstitial and home again.
TEST(PadFlowTest, APadAloneGoesFromTheFirstStartIntoANightAndBackHome) {
    ScratchDir dir("pad-flow");
    const auto home = dir.path() / "home.json";
    const auto pad = [](const std::string& button) {
        return R"({"wait":0.3},{"pad":")" + button + R"(","hold":0.05},)";
    };
    std::string toBottom;
    for (int i = 0; i < 9; ++i) toBottom += pad("dpdown");
    const auto script = dir.Write(
        "s.json", R"([{"until":{"ui":"Popup/FirstEditProfilePopup"},"timeout":15},{"wait":2},)" +
                      pad("dpdown") + pad("dpdown") + pad("a") +
                      R"({"wait":1},{"until":{"ui":"MainUI/HomeMenu"},"timeout":1},)" + pad("dpdown") +
                      pad("a") + R"({"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"wait":2},)" +
                      pad("b") + R"({"until":{"ui":"Popup/SettingPopup"},"timeout":3},{"wait":0.5},)" +
                      pad("b") + R"({"wait":1},)" + pad("dpright") + pad("a") +
                      R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":3},{"wait":0.5},)" + pad("b") +
                      R"({"until":{"match":{"countdownRunning":true}},"timeout":3},)" + pad("b") +
                      R"({"until":{"ui":"Popup/SettingPopup"},"timeout":3},{"wait":0.5},)" + toBottom +
                      pad("dpright") + pad("a") + R"({"wait":1.5},)" + pad("dpright") + pad("a") +
                      R"({"until":{"scene":"HomeScene"},"timeout":10},{"wait":4},{"dump":")" + home.string() +
                      R"("},{"quit":true}])");
    const auto run = RunGame("--headless --seed 5 --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(home);
    const Json after = Json::parse(in, nullptr, false);
    ASSERT_TRUE(after.is_object()) << run.output;
    EXPECT_EQ(after["scene"], "HomeScene");
    EXPECT_EQ(after["ui"]["Menu"], Json::array({"MainUI/HomeMenu"})) << "and stays there, no night begun";
    EXPECT_TRUE(after["ui"]["Popup"].empty()) << after["ui"].dump();
    const Json& nights = after["save"]["ListNightGamePlayData"];
    ASSERT_TRUE(nights.is_array() && !nights.empty()) << after["save"].dump();
    EXPECT_TRUE(nights[0]["FirstQuitNights"].get<bool>()) << "left by the settings' home button";
}

}  // namespace
}  // namespace tikkel
