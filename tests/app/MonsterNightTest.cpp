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

// From the home screen into a night on the monster side, the booster shop closed unbought; the bots stand
// still, so the script's walks reach them.
std::string IntoMonsterNight(int night) {
    return R"([{"until":{"scene":"HomeScene"},"timeout":15},{"tap":"okButton","optional":true},{"wait":0.5},)"
           R"({"tap":"Night)" +
           std::to_string(night) +
           R"("},{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"tap":"btnChoosePlushorMonster"},)"
           R"({"bots":false},{"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"tap":"closeButton"},)"
           R"({"until":{"match":{"countdownRunning":true}},"timeout":3},)";
}

struct Night {
    Json home;     // the state back on the home screen
    Json playing;  // the state mid-night
};

// The seed 5 gives Spindla, and nights whose bots the scripts' walks reach in time.
Night PlayMonsterNight(const ScratchDir& dir, int night, const std::string& playing,
                       const std::string& ending, int seed = 5) {
    const auto mid = dir.path() / "mid.json";
    const auto home = dir.path() / "home.json";
    const auto script =
        dir.Write("s.json", IntoMonsterNight(night) + playing + R"({"dump":")" + mid.string() + R"("},)" +
                                ending + R"({"until":{"scene":"HomeScene"},"timeout":15},{"dump":")" +
                                home.string() + R"("},{"quit":true}])");
    const auto run = RunGame("--headless --seed " + std::to_string(seed) + " --script " + script.string(),
                             dir.path() / "data");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream midIn(mid), homeIn(home);
    return {Json::parse(homeIn, nullptr, false), Json::parse(midIn, nullptr, false)};
}

// The save's record of a night, by its number on the home screen.
const Json* NightRecord(const Json& state, int night) {
    for (const Json& record : state["save"]["ListNightGamePlayData"])
        if (record["modeGameType"] == night - 1) return &record;
    return nullptr;
}

struct Win {
    int night;
    int coins;  // what the night pays, by its remote record
};

class MonsterWinTest : public ::testing::TestWithParam<Win> {};

// The monster walks up to each bot, grabs it by the attack key or button, carries it down the nearest hole
// pipe; the fifth catch wins, the win popup's plain reward is taken, and home pays the night's win.
TEST_P(MonsterWinTest, CatchingEveryBotWinsAndPaysOnTheWayHome) {
    const Win& win = GetParam();
    ScratchDir dir("monster-win-" + std::to_string(win.night));
    std::string catches;
    for (int bot = 0; bot < 5; ++bot) {
        // The grab by the attack key and by a touch on the attack button, in turn.
        catches += R"({"walkTo":"Player","within":1.0,"timeout":15},)";
        catches += bot % 2 == 0 ? R"({"key":"space","hold":0.1},)" : R"({"tap":"attackHandBtn"},)";
        catches += R"({"wait":1.8},)";
        if (bot < 4) catches += R"({"walkTo":"Holepipe","timeout":15},{"wait":0.4},)";
    }
    const Night night = PlayMonsterNight(
        dir, win.night, catches + R"({"until":{"ui":"Popup/WinPopup"},"timeout":10},)",
        R"({"wait":3.2},{"tap":"noThanksButton"},{"wait":3},{"tap":"btnCloseAd","optional":true},)");
    ASSERT_TRUE(night.playing.is_object() && night.home.is_object());
    const Json& match = night.playing["match"];
    EXPECT_EQ(match["typeCharacter"], 3) << "Spindla on this seed";
    EXPECT_EQ(match["currentKillEnemy"], 5);
    EXPECT_TRUE(match["isWin"].get<bool>());
    EXPECT_GT(match["timeLeft"].get<float>(), 0.0f) << "won before the countdown ran out";
    EXPECT_EQ(night.home["scene"], "HomeScene");
    EXPECT_EQ(night.home["save"]["Coin"], win.coins);
    EXPECT_EQ(night.home["save"]["Diamond"], 2);
    const Json* counted = NightRecord(night.home, win.night);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ((*counted)["CountWinNights"], 1);
    EXPECT_EQ((*counted)["CountLoseNights"], 0);
}

INSTANTIATE_TEST_SUITE_P(Nights, MonsterWinTest, ::testing::Values(Win{1, 100}, Win{2, 120}, Win{3, 150}),
                         [](const auto& each) { return "Night" + std::to_string(each.param.night); });

// With autoplay on, the monsters' own brain plays the player's monster through the stick and the attack
// button: it comes upon the still bots, grabs one at a time, carries every catch but the last down a hole
// pipe (its hands must be free for the next grab), and the fifth catch wins.
TEST(MonsterNightTest, TheComputerPlaysTheMonsterToAWin) {
    ScratchDir dir("monster-autoplay");
    // With no more than its detection box to see by, the monster finds bots standing still at the start
    // in time on few seeds; 21 gives Cratto and a roam that does (scan seeds 1-30 with this script).
    const Night night = PlayMonsterNight(
        dir, 3, R"({"autoplay":true},{"until":{"ui":"Popup/WinPopup"},"timeout":46},)",
        R"({"wait":3.2},{"tap":"noThanksButton"},{"wait":3},{"tap":"btnCloseAd","optional":true},)", 21);
    ASSERT_TRUE(night.playing.is_object() && night.home.is_object());
    const Json& match = night.playing["match"];
    EXPECT_EQ(match["typeCharacter"], 4) << "Cratto on this seed";
    EXPECT_TRUE(match["isWin"].get<bool>());
    EXPECT_EQ(match["currentKillEnemy"], 5);
    int inHole = 0;
    bool piloted = false;
    for (const Json& actor : match["actors"]) {
        if (actor["side"] == "Tikkel") inHole += actor["state"] == "inHole";
        if (actor["side"] == "Monster") piloted = actor["player"] == true && actor.value("autoplay", false);
    }
    EXPECT_TRUE(piloted) << match["actors"].dump();
    EXPECT_EQ(inHole, 4) << match["actors"].dump();
    EXPECT_EQ(night.home["scene"], "HomeScene");
    const Json* counted = NightRecord(night.home, 3);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ((*counted)["CountWinNights"], 1);
}

// A monster that stands still lets the countdown run out: more time is offered while bots are left,
// declined, and the lose popup leads home with the loss counted and nothing paid.
TEST(MonsterNightTest, TimeRunningOutLosesAndLeadsHome) {
    ScratchDir dir("monster-lose");
    const Night night = PlayMonsterNight(
        dir, 1,
        R"({"until":{"match":{"isLose":true}},"timeout":50},{"until":{"ui":"Popup/MoreTimePopup"},"timeout":3},)",
        R"({"wait":3.2},{"tap":"closeButton"},{"until":{"ui":"Popup/LosePopup"},"timeout":3},)"
        R"({"wait":0.5},{"tap":"continueButton"},{"wait":1},{"tap":"btnCloseAd","optional":true},)");
    ASSERT_TRUE(night.playing.is_object() && night.home.is_object());
    const Json& match = night.playing["match"];
    EXPECT_EQ(match["currentKillEnemy"], 0);
    bool monsterLost = false;
    for (const Json& actor : match["actors"])
        if (actor["player"] == true) monsterLost = actor["side"] == "Monster" && actor["state"] == "lost";
    EXPECT_TRUE(monsterLost) << match["actors"].dump();
    EXPECT_EQ(night.home["scene"], "HomeScene");
    EXPECT_EQ(night.home["save"]["Coin"], 0);
    const Json* counted = NightRecord(night.home, 1);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ((*counted)["CountLoseNights"], 1);
    EXPECT_EQ((*counted)["CountWinNights"], 0);
}

}  // namespace
}  // namespace tikkel
