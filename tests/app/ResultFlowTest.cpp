#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;
using Json = nlohmann::ordered_json;

// A night on the Tikkel side in which the player stands still until it is lost, then the result popups
// played to their end (an interstitial that may show on the way home is closed).
struct Ending {
    const char* name;
    int seed;                  // which level, and whether and when its monsters find the player
    const char* houseAdsFail;  // how the video backend fails, or null for a working one
    const char* firstPopup;    // the popup the loss opens
    std::string afterLoss;     // the steps from that popup on
    const char* finalScene;
    int lossesCounted;
    bool revived;
    int videosWatched;  // each pays the bonus diamond; a lost night pays nothing else
};

// The bonus diamond of a rewarded video watched to its end, as the built-in remote record sets it.
constexpr int kVideoBonusDiamonds = 1;

// Seed 5: the monsters never find the player, and the night runs out of time.
constexpr int kTimeOut = 5;
// Seed 129: a monster catches the player with 22 s left; after a revive the night runs out of time.
constexpr int kCaughtEarly = 129;
// Seed 217: a monster catches the player with 6 s left.
constexpr int kCaughtLate = 217;

// From the lose popup's "Continue" home.
const std::string kContinueHome =
    R"({"wait":0.5},{"tap":"continueButton"},{"wait":1},{"tap":"btnCloseAd","optional":true},)";
const std::string kLoseToHome = R"({"until":{"ui":"Popup/LosePopup"},"timeout":3},)" + kContinueHome;

const Ending kEndings[] = {
    // "No, thanks" waits 3 s; declining leads to the lose popup, and "Continue" home.
    {"DeclineMoreTime", kTimeOut, nullptr, "Popup/MoreTimePopup",
     R"({"wait":3.2},{"tap":"closeButton"},)" + kLoseToHome, "HomeScene", 1, false, 0},
    // The back key never skips the offer unseen: it declines only once "No, thanks" shows.
    {"BackKeyDeclinesOnceOffered", kTimeOut, nullptr, "Popup/MoreTimePopup",
     R"({"wait":0.5},{"key":"escape","hold":0.1},{"wait":0.5},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":0.1},)"
     R"({"wait":2.5},{"key":"escape","hold":0.1},{"until":{"ui":"Popup/LosePopup"},"timeout":3},)"
     R"({"wait":0.5},{"key":"escape","hold":0.1},{"wait":1},{"tap":"btnCloseAd","optional":true},)",
     "HomeScene", 1, false, 0},
    // A video watched buys more time: the night runs on, runs out again, and then no second offer comes.
    {"WatchedMoreTimeThenLoseAgain", kTimeOut, nullptr, "Popup/MoreTimePopup",
     R"({"wait":0.5},{"tap":"getAdsButton"},{"wait":7},{"tap":"btnCloseAd"},)"
     R"({"until":{"match":{"countdownRunning":true,"isLose":false}},"timeout":3},)"
     R"({"until":{"match":{"isLose":true}},"timeout":20},)" +
         kLoseToHome,
     "HomeScene", 1, false, 1},
    // A video that cannot load leaves the offer usable: declining still works.
    {"FailedVideoLeavesTheOfferUsable", kTimeOut, "load", "Popup/MoreTimePopup",
     R"({"wait":0.5},{"tap":"getAdsButton"},{"wait":3},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":0.1},)"
     R"({"tap":"closeButton"},)" +
         kLoseToHome,
     "HomeScene", 1, false, 0},
    // Caught with more than 10 s left, a watched video frees the player, who plays on until the time runs
    // out: the more-time offer comes then, as it does only for a player still standing.
    {"ReviveWatchedPlaysOn", kCaughtEarly, nullptr, "Popup/RevivePopup",
     R"({"wait":0.5},{"tap":"btnRevive"},{"wait":7},{"tap":"btnCloseAd"},)"
     R"({"until":{"match":{"countdownRunning":true,"isLose":false}},"timeout":3},)"
     R"({"until":{"match":{"isLose":true}},"timeout":30},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":3},)"
     R"({"wait":3.2},{"tap":"closeButton"},)" +
         kLoseToHome,
     "HomeScene", 1, true, 1},
    // "No, thanks" shows after 2 s; declining the revive leads to the lose popup.
    {"ReviveDeclined", kCaughtEarly, nullptr, "Popup/RevivePopup",
     R"({"wait":2.2},{"tap":"btnNoThanks"},)" + kLoseToHome, "HomeScene", 1, false, 0},
    // The offer counts down 5 to 0 and then declines by itself.
    {"ReviveLeftToRunOut", kCaughtEarly, nullptr, "Popup/RevivePopup",
     R"({"wait":5.5},{"until":{"ui":"Popup/RevivePopup"},"timeout":0.1},)" + kLoseToHome, "HomeScene", 1,
     false, 0},
    // A revive video that cannot load leaves the offer usable: its countdown goes on from where it stood, so
    // the offer is still up half a second after it would have declined by itself.
    {"FailedReviveVideoResumesTheCountdown", kCaughtEarly, "load", "Popup/RevivePopup",
     R"({"wait":0.5},{"tap":"btnRevive"},{"wait":6},{"until":{"ui":"Popup/RevivePopup"},"timeout":0.1},)"
     R"({"until":{"ui":"Popup/LosePopup"},"timeout":8},)" +
         kContinueHome,
     "HomeScene", 1, false, 0},
    // Caught with 10 s or less left, the player is offered no revive.
    {"CaughtLateLoses", kCaughtLate, nullptr, "Popup/LosePopup", kContinueHome, "HomeScene", 1, false, 0},
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class ResultFlowTest : public ::testing::TestWithParam<Ending> {};

TEST_P(ResultFlowTest, EndsWhereAPlayerExpects) {
    const Ending& ending = GetParam();
    ScratchDir dir(std::string("result-") + ending.name);
    const auto start = dir.path() / "start.json";
    const auto dump = dir.path() / "end.json";
    const auto script = dir.Write(
        "s.json",
        std::string(R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":3},{"dump":")") + start.string() +
            R"("},{"wait":0.5},)"
            R"({"tap":"btnChooseTikkel"},{"bots":false},{"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},)"
            R"({"tap":"closeButton"},{"until":{"match":{"isLose":true}},"timeout":50},)"
            R"({"until":{"ui":")" +
            ending.firstPopup + R"("},"timeout":3},)" + ending.afterLoss + R"({"until":{"scene":")" +
            ending.finalScene + R"("},"timeout":10},{"dump":")" + dump.string() + R"("},{"quit":true}])");
    const std::string launcher =
        ending.houseAdsFail ? std::string("TIKKEL_HOUSE_ADS_FAIL=") + ending.houseAdsFail : std::string();
    const auto run = RunGame("--headless --seed " + std::to_string(ending.seed) +
                                 " --scene GamePlayMenu --script " + script.string(),
                             dir.path() / "data", launcher);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::ifstream startIn(start), in(dump);
    const Json before = Json::parse(startIn, nullptr, false);
    const Json state = Json::parse(in, nullptr, false);
    ASSERT_TRUE(before.is_object() && state.is_object()) << run.output;
    EXPECT_EQ(state["scene"], ending.finalScene);
    const Json& nights = state["save"]["ListNightGamePlayData"];
    ASSERT_TRUE(nights.is_array() && !nights.empty()) << state["save"].dump();
    EXPECT_EQ(nights[0]["modeGameType"], 0);
    EXPECT_EQ(nights[0]["CountLoseNights"], ending.lossesCounted) << "a loss is counted once per night";
    EXPECT_EQ(nights[0]["FirstReviveNights"], ending.revived);
    EXPECT_EQ(state["save"]["Coin"], before["save"]["Coin"]) << "a lost night pays nothing";
    EXPECT_EQ(state["save"]["Diamond"].get<int>(),
              before["save"]["Diamond"].get<int>() + ending.videosWatched * kVideoBonusDiamonds);
}

INSTANTIATE_TEST_SUITE_P(Endings, ResultFlowTest, ::testing::ValuesIn(kEndings),
                         [](const auto& param) { return std::string(param.param.name); });

// The back key in a night opens the settings and closes them again; their home button leaves the night.
TEST(NightExitTest, TheSettingsPopupResumesOrLeadsHome) {
    ScratchDir dir("settings-home");
    const auto resumed = dir.path() / "resumed.json";
    const auto home = dir.path() / "home.json";
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":3},{"wait":0.5},{"tap":"btnChooseTikkel"},{"bots":false},)"
        R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"tap":"closeButton"},)"
        R"({"until":{"match":{"countdownRunning":true}},"timeout":2},{"key":"escape","hold":0.1},)"
        R"({"until":{"ui":"Popup/SettingPopup"},"timeout":2},{"wait":0.5},{"key":"escape","hold":0.1},)"
        R"({"wait":1},{"dump":")" +
            resumed.string() +
            R"("},{"tap":"settingButton"},{"until":{"ui":"Popup/SettingPopup"},"timeout":2},)"
            R"({"tap":"homeButton"},{"wait":1},{"tap":"btnCloseAd","optional":true},{"until":{"scene":"HomeScene"},"timeout":10},{"dump":")" +
            home.string() + R"("},{"quit":true}])");
    const auto run =
        RunGame("--headless --seed 5 --scene GamePlayMenu --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream resumedIn(resumed), homeIn(home);
    const Json during = Json::parse(resumedIn, nullptr, false);
    const Json after = Json::parse(homeIn, nullptr, false);
    ASSERT_TRUE(during.is_object() && after.is_object()) << run.output;
    EXPECT_TRUE(during["ui"]["Popup"].empty()) << during["ui"].dump();
    EXPECT_TRUE(during["match"]["countdownRunning"].get<bool>());
    EXPECT_FALSE(during["match"]["isLose"].get<bool>());
    EXPECT_EQ(after["scene"], "HomeScene");
    EXPECT_TRUE(after["save"]["ListNightGamePlayData"][0]["FirstQuitNights"].get<bool>());
}

// At the side choice, before the night has begun, the back key asks too: the settings resume to the
// choice, or lead home.
TEST(NightExitTest, TheBackKeyAtTheSideChoiceOffersTheWayHome) {
    ScratchDir dir("choice-home");
    const auto resumed = dir.path() / "resumed.json";
    const auto home = dir.path() / "home.json";
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":3},{"wait":0.5},{"key":"escape","hold":0.1},)"
        R"({"until":{"ui":"Popup/SettingPopup"},"timeout":2},{"wait":0.5},{"tap":"resumeButton"},{"wait":1},)"
        R"({"dump":")" +
            resumed.string() +
            R"("},{"key":"escape","hold":0.1},{"until":{"ui":"Popup/SettingPopup"},"timeout":2},{"wait":0.5},)"
            R"({"tap":"homeButton"},{"wait":1},{"tap":"btnCloseAd","optional":true},)"
            R"({"until":{"scene":"HomeScene"},"timeout":10},{"dump":")" +
            home.string() + R"("},{"quit":true}])");
    const auto run =
        RunGame("--headless --seed 5 --scene GamePlayMenu --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream resumedIn(resumed), homeIn(home);
    const Json during = Json::parse(resumedIn, nullptr, false);
    const Json after = Json::parse(homeIn, nullptr, false);
    ASSERT_TRUE(during.is_object() && after.is_object()) << run.output;
    EXPECT_TRUE(during["ui"]["Popup"].empty()) << during["ui"].dump();
    EXPECT_FALSE(during["match"]["startGame"].get<bool>())
        << "resumed to the side choice, not into the night";
    EXPECT_EQ(after["scene"], "HomeScene");
}

// The task night won by playing it: five mini-tasks finished at their points (a task still to be built
// by its stand-in's button, a lever task by its switch button and the machine's two-second run, the
// washer by its buttons and a press on the clothes, the water jug by its button, the thermostat by
// holding confirm on the button the key ring comes up on), the win popup's plain reward taken, and home with
// the coins and diamonds the night pays.
TEST(NightExitTest, ATaskNightWonByPlayingPaysAndGoesHome) {
    ScratchDir dir("win-home");
    const auto home = dir.path() / "home.json";
    std::string tasks;
    for (int task = 0; task < 5; ++task)
        tasks +=
            R"({"walkTo":"Mission","timeout":20},{"wait":0.3},{"key":"f","hold":0.1},{"wait":0.6},)"
            R"({"tap":"btnDone","optional":true,"timeout":0.02},)"
            R"({"tap":"switchBtn","optional":true,"timeout":0.02},)"
            R"({"tap":"btnDoor","optional":true,"timeout":0.02},{"tap":"clothesRct","optional":true,"timeout":0.02},)"
            R"({"tap":"btnDoor","optional":true,"timeout":0.02},{"tap":"btnWater","optional":true,"timeout":0.02},)"
            R"({"tap":"btnTime","optional":true,"timeout":0.02},{"tap":"btnStart","optional":true,"timeout":0.02},)"
            R"({"tap":"replaceBtn","optional":true,"timeout":0.02},)"
            // The ring comes up on the thermostat's button towards its target, and held confirm steps there.
            R"({"key":"down","hold":0.05},{"key":"enter","hold":2.4},{"wait":0.3},)";
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"scene":"HomeScene"},"timeout":15},{"tap":"okButton","optional":true},)"
        R"({"wait":0.5},{"tap":"Night2"},{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},)"
        R"({"tap":"btnChooseTikkel"},{"bots":false},{"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},)"
        R"({"tap":"closeButton"},{"until":{"match":{"countdownRunning":true}},"timeout":3},)" +
            tasks +
            R"({"until":{"ui":"Popup/WinPopup"},"timeout":15},{"wait":3.2},)"
            R"({"tap":"noThanksButton"},{"wait":3},{"tap":"btnCloseAd","optional":true},)"
            R"({"until":{"scene":"HomeScene"},"timeout":15},{"dump":")" +
            home.string() + R"("},{"quit":true}])");
    // A night whose nearest tasks this script can play and whose monster keeps away from the player.
    const auto run = RunGame("--headless --seed 10 --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(home);
    const Json after = Json::parse(in, nullptr, false);
    ASSERT_TRUE(after.is_object()) << run.output;
    EXPECT_EQ(after["save"]["Coin"], 120) << "the task night pays its remote coins";
    EXPECT_EQ(after["save"]["Diamond"], 2);
    bool counted = false;
    for (const Json& night : after["save"]["ListNightGamePlayData"])
        if (night["modeGameType"] == 1)
            counted = night["CountWinNights"] == 1 && night["FirstWinNights"] == true;
    EXPECT_TRUE(counted) << after["save"]["ListNightGamePlayData"].dump();
}

}  // namespace
}  // namespace tikkel
