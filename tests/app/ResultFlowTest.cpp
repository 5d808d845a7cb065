#include <gtest/gtest.h>

#include <filesystem>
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

// How a night starts: the launch arguments, then the steps that dump the save before it (to `%START%`)
// and start its countdown.
struct Start {
    const char* arguments;
    const char* steps;
    int night;  // the ModeGameType whose record counts the night
};

// The saved night (the first, in a fresh save) on the Tikkel side, with the bots standing still.
const Start kFirstNight{
    "--scene GamePlayMenu",
    R"({"until":{"ui":"MainUI/GamePlayMenu"},"timeout":3},{"dump":"%START%"},{"wait":0.5},)"
    R"({"tap":"btnChooseTikkel"},{"bots":false},{"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},)"
    R"({"tap":"closeButton"},)",
    0};
// The race night from its home tile, against the fourteen bots racing.
const Start kRace{"",
                  R"({"until":{"scene":"HomeScene"},"timeout":15},{"tap":"okButton","optional":true},)"
                  R"({"dump":"%START%"},{"wait":0.5},{"tap":"Night4"},)"
                  R"({"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},)"
                  R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":3},{"tap":"closeButton"},)"
                  R"({"until":{"match":{"countdownRunning":true}},"timeout":3},)",
                  3};

// A night played to one of its ends, its result popups played through, and home.
struct Ending {
    const char* name;
    const Start* start;
    int seed;                  // which level, and how the monsters and the bots go
    const char* houseAdsFail;  // how the video backend fails, or null for a working one
    std::string play;          // from the countdown on, until the night is decided
    const char* firstPopup;    // the popup the end opens
    std::string afterwards;    // the steps from that popup home
    int place;                 // the race's place the win popup gives the player; 0: the night is lost
    int coins, diamonds;       // what the night paid into the save
    bool revived;
};

// The bonus diamond of a rewarded video watched to its end, as the built-in remote record sets it.
constexpr int kVideoBonusDiamonds = 1;

// Seed 5: the monsters never find the player, and the night runs out of time.
constexpr int kTimeOut = 5;
// Seed 129: a monster catches the player with 22 s left; after a revive the night runs out of time.
constexpr int kCaughtEarly = 129;
// Seed 217: a monster catches the player with 6 s left.
constexpr int kCaughtLate = 217;

// The race (the coins are those the player picks up on the way): on seed 25 the monsters let the player
// run straight through (15 coins); on seed 25 again one bot finishes while the player waits at the last
// checkpoint (10 coins); on seed 43 a second bot finishes while the player walks from there to the finish
// (10 coins); on seed 32, with more time bought, three finish, the most any race let through; on seed 1
// the plushor catches the player with 34 s left.
constexpr int kRaceClear = 25;
constexpr int kRaceOneAhead = 25;
constexpr int kRaceTwoAhead = 43;
constexpr int kRaceThreeAhead = 32;
constexpr int kRaceCaught = 1;

// The built-in race rewards: 20, 10 and 5 diamonds for the first three places, 300 coins for the fourth.
constexpr int kFirstDiamonds = 20, kSecondDiamonds = 10, kThirdDiamonds = 5, kFourthCoins = 300;

const std::string kStandStill = R"({"until":{"match":{"isLose":true}},"timeout":50},)";
// The player runs the race straight through.
const std::string kRunTheRace = R"({"walkTo":"finish","timeout":45},)";
// The player waits at the last checkpoint until `ahead` bots are through the finish, then finishes.
std::string LetThrough(int ahead) {
    return R"({"walkTo":"3","timeout":40},{"until":{"match":{"finished":)" + std::to_string(ahead) +
           R"(}},"timeout":45},{"walkTo":"finish","timeout":20},)";
}
// Waiting there past the time, the player buys 15 s more with a video and lets three bots through.
const std::string kLetThreeThroughOnMoreTime =
    R"({"walkTo":"3","timeout":40},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":45},{"wait":0.5},)"
    R"({"tap":"getAdsButton"},{"wait":7},{"tap":"btnCloseAd"},{"until":{"match":{"finished":3}},"timeout":14},)"
    R"({"walkTo":"finish","timeout":15},)";
// The player walks into the first monster.
const std::string kWalkIntoAMonster =
    R"({"walkTo":"1","timeout":20},{"walkTo":"Boss","within":1.5,"timeout":30},)";

// From the lose popup's "Continue" home.
const std::string kContinueHome =
    R"({"wait":0.5},{"tap":"continueButton"},{"wait":1},{"tap":"btnCloseAd","optional":true},)";
const std::string kLoseToHome = R"({"until":{"ui":"Popup/LosePopup"},"timeout":3},)" + kContinueHome;
// The race's win popup: "No, thanks" after its 3 s (an interstitial may show on the way home), or the
// doubled reward for a video.
const std::string kTakePlain =
    R"({"wait":3.2},{"tap":"noThanksButton"},{"wait":3},{"tap":"btnCloseAd","optional":true},)";
const std::string kTakeDoubled = R"({"wait":0.5},{"tap":"x2RewardButton"},{"wait":7},{"tap":"btnCloseAd"},)";

const Ending kEndings[] = {
    // "No, thanks" waits 3 s; declining leads to the lose popup, and "Continue" home.
    {"DeclineMoreTime", &kFirstNight, kTimeOut, nullptr, kStandStill, "Popup/MoreTimePopup",
     R"({"wait":3.2},{"tap":"closeButton"},)" + kLoseToHome, 0, 0, 0, false},
    // The back key never skips the offer unseen: it declines only once "No, thanks" shows.
    {"BackKeyDeclinesOnceOffered", &kFirstNight, kTimeOut, nullptr, kStandStill, "Popup/MoreTimePopup",
     R"({"wait":0.5},{"key":"escape","hold":0.1},{"wait":0.5},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":0.1},)"
     R"({"wait":2.5},{"key":"escape","hold":0.1},{"until":{"ui":"Popup/LosePopup"},"timeout":3},)"
     R"({"wait":0.5},{"key":"escape","hold":0.1},{"wait":1},{"tap":"btnCloseAd","optional":true},)",
     0, 0, 0, false},
    // A video watched buys more time: the night runs on, runs out again, and then no second offer comes.
    {"WatchedMoreTimeThenLoseAgain", &kFirstNight, kTimeOut, nullptr, kStandStill, "Popup/MoreTimePopup",
     R"({"wait":0.5},{"tap":"getAdsButton"},{"wait":7},{"tap":"btnCloseAd"},)"
     R"({"until":{"match":{"countdownRunning":true,"isLose":false}},"timeout":3},)"
     R"({"until":{"match":{"isLose":true}},"timeout":20},)" +
         kLoseToHome,
     0, 0, kVideoBonusDiamonds, false},
    // A video that cannot load leaves the offer usable: declining still works.
    {"FailedVideoLeavesTheOfferUsable", &kFirstNight, kTimeOut, "load", kStandStill, "Popup/MoreTimePopup",
     R"({"wait":0.5},{"tap":"getAdsButton"},{"wait":3},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":0.1},)"
     R"({"tap":"closeButton"},)" +
         kLoseToHome,
     0, 0, 0, false},
    // Caught with more than 10 s left, a watched video frees the player, who plays on until the time runs
    // out: the more-time offer comes then, as it does only for a player still standing.
    {"ReviveWatchedPlaysOn", &kFirstNight, kCaughtEarly, nullptr, kStandStill, "Popup/RevivePopup",
     R"({"wait":0.5},{"tap":"btnRevive"},{"wait":7},{"tap":"btnCloseAd"},)"
     R"({"until":{"match":{"countdownRunning":true,"isLose":false}},"timeout":3},)"
     R"({"until":{"match":{"isLose":true}},"timeout":30},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":3},)"
     R"({"wait":3.2},{"tap":"closeButton"},)" +
         kLoseToHome,
     0, 0, kVideoBonusDiamonds, true},
    // "No, thanks" shows after 2 s; declining the revive leads to the lose popup.
    {"ReviveDeclined", &kFirstNight, kCaughtEarly, nullptr, kStandStill, "Popup/RevivePopup",
     R"({"wait":2.2},{"tap":"btnNoThanks"},)" + kLoseToHome, 0, 0, 0, false},
    // The offer counts down 5 to 0 and then declines by itself.
    {"ReviveLeftToRunOut", &kFirstNight, kCaughtEarly, nullptr, kStandStill, "Popup/RevivePopup",
     R"({"wait":5.5},{"until":{"ui":"Popup/RevivePopup"},"timeout":0.1},)" + kLoseToHome, 0, 0, 0, false},
    // A revive video that cannot load leaves the offer usable: its countdown goes on from where it stood, so
    // the offer is still up half a second after it would have declined by itself.
    {"FailedReviveVideoResumesTheCountdown", &kFirstNight, kCaughtEarly, "load", kStandStill,
     "Popup/RevivePopup",
     R"({"wait":0.5},{"tap":"btnRevive"},{"wait":6},{"until":{"ui":"Popup/RevivePopup"},"timeout":0.1},)"
     R"({"until":{"ui":"Popup/LosePopup"},"timeout":8},)" +
         kContinueHome,
     0, 0, 0, false},
    // Caught with 10 s or less left, the player is offered no revive.
    {"CaughtLateLoses", &kFirstNight, kCaughtLate, nullptr, kStandStill, "Popup/LosePopup", kContinueHome, 0,
     0, 0, false},
    // First through the finish, the video doubles the place's diamonds and the coins picked up on the way,
    // and the popup goes home without an interstitial.
    {"RaceFirstDoubled", &kRace, kRaceClear, nullptr, kRunTheRace, "Popup/WinModeRunTopDownPopup",
     kTakeDoubled, 1, 2 * 15, 2 * kFirstDiamonds + kVideoBonusDiamonds, false},
    // Second, plain; the interstitial on the way home cannot show, and the popup still closes.
    {"RaceSecondPlainInterstitialFails", &kRace, kRaceOneAhead, "show", LetThrough(1),
     "Popup/WinModeRunTopDownPopup", R"({"wait":3.2},{"tap":"noThanksButton"},)", 2, 10, kSecondDiamonds,
     false},
    // Third; a video that cannot load leaves the popup usable, and "No, thanks" pays the place.
    {"RaceThirdFailedVideoThenPlain", &kRace, kRaceTwoAhead, "load", LetThrough(1),
     "Popup/WinModeRunTopDownPopup",
     R"({"wait":0.5},{"tap":"x2RewardButton"},{"wait":3},{"until":{"ui":"Popup/WinModeRunTopDownPopup"},"timeout":0.1},)" +
         kTakePlain,
     3, 10, kThirdDiamonds, false},
    // Fourth, the lowest place a race reached: paid in coins.
    {"RaceFourthAfterMoreTime", &kRace, kRaceThreeAhead, nullptr, kLetThreeThroughOnMoreTime,
     "Popup/WinModeRunTopDownPopup", kTakePlain, 4, kFourthCoins, kVideoBonusDiamonds, false},
    // Standing at the start until the time runs out, the player declines more time and loses the race.
    {"RaceTimeOut", &kRace, kTimeOut, nullptr, kStandStill, "Popup/MoreTimePopup",
     R"({"wait":3.2},{"tap":"closeButton"},)" + kLoseToHome, 0, 0, 0, false},
    // Caught with time to spare, the player declines the revive and loses the race.
    {"RaceCaughtReviveDeclined", &kRace, kRaceCaught, nullptr, kWalkIntoAMonster, "Popup/RevivePopup",
     R"({"wait":2.2},{"tap":"btnNoThanks"},)" + kLoseToHome, 0, 0, 0, false},
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

Json Read(const std::filesystem::path& dump) {
    std::ifstream in(dump);
    return Json::parse(in, nullptr, false);
}

class ResultFlowTest : public ::testing::TestWithParam<Ending> {};

TEST_P(ResultFlowTest, EndsWhereAPlayerExpects) {
    const Ending& ending = GetParam();
    ScratchDir dir(std::string("result-") + ending.name);
    const auto start = dir.path() / "start.json";
    const auto popup = dir.path() / "popup.json";
    const auto dump = dir.path() / "end.json";
    const auto script =
        dir.Write("s.json", "[" + Replace(ending.start->steps, "%START%", start.string()) + ending.play +
                                R"({"until":{"ui":")" + ending.firstPopup + R"("},"timeout":3},{"dump":")" +
                                popup.string() + R"("},)" + ending.afterwards +
                                R"({"until":{"scene":"HomeScene"},"timeout":10},{"dump":")" + dump.string() +
                                R"("},{"quit":true}])");
    const std::string launcher =
        ending.houseAdsFail ? std::string("TIKKEL_HOUSE_ADS_FAIL=") + ending.houseAdsFail : std::string();
    const auto run = RunGame(std::string("--headless --seed ") + std::to_string(ending.seed) + " " +
                                 ending.start->arguments + " --script " + script.string(),
                             dir.path() / "data", launcher);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json before = Read(start), shown = Read(popup), state = Read(dump);
    ASSERT_TRUE(before.is_object() && shown.is_object() && state.is_object()) << run.output;
    EXPECT_EQ(state["scene"], "HomeScene");
    const Json* night = nullptr;
    for (const Json& record : state["save"]["ListNightGamePlayData"])
        if (record["modeGameType"] == ending.start->night) night = &record;
    ASSERT_NE(night, nullptr) << state["save"].dump();
    const bool won = ending.place > 0;
    EXPECT_EQ((*night)["CountLoseNights"], won ? 0 : 1) << "a loss is counted once per night";
    EXPECT_EQ((*night)["CountWinNights"], won ? 1 : 0);
    EXPECT_EQ((*night)["FirstReviveNights"], ending.revived);
    EXPECT_EQ(state["save"]["Coin"].get<int>(), before["save"]["Coin"].get<int>() + ending.coins);
    EXPECT_EQ(state["save"]["Diamond"].get<int>(), before["save"]["Diamond"].get<int>() + ending.diamonds);
    if (!won) return;
    // The popup names the player's place, and the player's own row reads it with the player's name.
    const Json& race = shown["match"]["raceWinPopup"];
    ASSERT_TRUE(race.is_object()) << shown["match"].dump();
    EXPECT_EQ(race["playerRank"], ending.place);
    EXPECT_EQ(race["rank4"], ending.place == 4);
    int playerRows = 0;
    for (const Json& row : race["rows"]) {
        if (!row["player"].get<bool>()) continue;
        ++playerRows;
        EXPECT_EQ(row["rank"], "#" + std::to_string(ending.place)) << race.dump();
        EXPECT_EQ(row["name"], state["save"]["PlayerName"]) << race.dump();
    }
    EXPECT_EQ(playerRows, 1) << race.dump();
}

INSTANTIATE_TEST_SUITE_P(Endings, ResultFlowTest, ::testing::ValuesIn(kEndings),
                         [](const auto& param) { return std::string(param.param.name); });

// Plays the night scene by `steps`, which dump the state once on the way (to `%MID%`) and once at home
// (to `%HOME%`); both dumps, not objects when the run failed.
struct MidAndHome {
    Json during, after;
};
MidAndHome PlayNightSceneToHome(const char* folder, const std::string& steps) {
    ScratchDir dir(folder);
    const std::string mid = (dir.path() / "mid.json").string(), home = (dir.path() / "home.json").string();
    const auto script = dir.Write("s.json", Replace(Replace(steps, "%MID%", mid), "%HOME%", home));
    const auto run =
        RunGame("--headless --seed 5 --scene GamePlayMenu --script " + script.string(), dir.path() / "data");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream midIn(mid), homeIn(home);
    return {Json::parse(midIn, nullptr, false), Json::parse(homeIn, nullptr, false)};
}

// The back key in a night opens the settings and closes them again; their home button leaves the night.
TEST(NightExitTest, TheSettingsPopupResumesOrLeadsHome) {
    const auto [during, after] = PlayNightSceneToHome(
        "settings-home",
        R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":3},{"wait":0.5},{"tap":"btnChooseTikkel"},{"bots":false},)"
        R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"tap":"closeButton"},)"
        R"({"until":{"match":{"countdownRunning":true}},"timeout":2},{"key":"escape","hold":0.1},)"
        R"({"until":{"ui":"Popup/SettingPopup"},"timeout":2},{"wait":0.5},{"key":"escape","hold":0.1},)"
        R"({"wait":1},{"dump":"%MID%"},{"tap":"settingButton"},{"until":{"ui":"Popup/SettingPopup"},"timeout":2},)"
        R"({"tap":"homeButton"},{"wait":1},{"tap":"btnCloseAd","optional":true},)"
        R"({"until":{"scene":"HomeScene"},"timeout":10},{"dump":"%HOME%"},{"quit":true}])");
    ASSERT_TRUE(during.is_object() && after.is_object());
    EXPECT_TRUE(during["ui"]["Popup"].empty()) << during["ui"].dump();
    EXPECT_TRUE(during["match"]["countdownRunning"].get<bool>());
    EXPECT_FALSE(during["match"]["isLose"].get<bool>());
    EXPECT_EQ(after["scene"], "HomeScene");
    EXPECT_TRUE(after["save"]["ListNightGamePlayData"][0]["FirstQuitNights"].get<bool>());
}

// At the side choice, before the night has begun, the back key and the gear (drawn over the choice's
// backdrop) both open the settings: they resume to the choice, or lead home.
TEST(NightExitTest, TheBackKeyAndTheGearAtTheSideChoiceOfferTheWayHome) {
    const auto [during, after] = PlayNightSceneToHome(
        "choice-home",
        R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":3},{"wait":0.5},{"key":"escape","hold":0.1},)"
        R"({"until":{"ui":"Popup/SettingPopup"},"timeout":2},{"wait":0.5},{"tap":"resumeButton"},{"wait":1},)"
        R"({"dump":"%MID%"},{"tap":"settingButton"},{"until":{"ui":"Popup/SettingPopup"},"timeout":2},{"wait":0.5},)"
        R"({"tap":"homeButton"},{"wait":1},{"tap":"btnCloseAd","optional":true},)"
        R"({"until":{"scene":"HomeScene"},"timeout":10},{"dump":"%HOME%"},{"quit":true}])");
    ASSERT_TRUE(during.is_object() && after.is_object());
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
