/*
 * Drives the built game as a separate run and judges it from outside, by its exit code and by
 * state it dumps as JSON. Each test writes a script of waits, taps and dumps into its own scratch
 * directory, passes it to RunGame with a data directory beside it, and reads the dumps afterwards.
 * The script steps depend on their order: a dump records the moment reached by the waits before
 * it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;

// Exceptions are off, so a missing or malformed dump gives a discarded value instead of a parse
// error.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The real game, started fresh: splash, the covered load home, a night tile, the match scene.
TEST(EntryRunTest, AFreshPlayerGoesFromTheSplashHomeAndIntoTheFirstNight) {
    ScratchDir dir("entry");
    const auto home = dir.path() / "home.json";
    const auto match = dir.path() / "match.json";
    // The raw string is closed and reopened around each path, which puts the path inside JSON
    // quotes.
    const auto script = dir.Write("s.json", R"([
        {"until": {"scene": "HomeScene"}, "timeout": 10},
        {"dump": ")" + (dir.path() / "arrived.json").string() +
                                                R"("},
        {"until": {"ui": "MainUI/HomeMenu"}, "timeout": 3},
        {"wait": 2.5},
        {"dump": ")" + home.string() + R"("},
        {"until": {"ui": "Popup/FirstEditProfilePopup"}, "timeout": 3},
        {"tap": "okButton"},
        {"tap": "Night1"},
        {"until": {"scene": "GamePlayMenu"}, "timeout": 5},
        {"dump": ")" + match.string() + R"("}
    ])");
    const auto run = RunGame("--headless --script '" + script.string() + "'", dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // 3 s + 2 s in the splash, then at least 0.5 s of fill and 0.5 s before the load.
    const auto arrived = ReadJson(dir.path() / "arrived.json");
    EXPECT_GE(arrived["time"].get<double>(), 6.0);
    const auto atHome = ReadJson(home);
    EXPECT_EQ(atHome["ui"]["Menu"], nlohmann::json::array({"MainUI/HomeMenu"}));
    EXPECT_EQ(atHome["ui"]["Background"], nlohmann::json::array());
    EXPECT_EQ(atHome["ui"]["Popup"], nlohmann::json::array({"Popup/FirstEditProfilePopup"}))
        << "the very first launch asks for the player's name";
    const auto inMatch = ReadJson(match);
    EXPECT_EQ(inMatch["scene"], "GamePlayMenu");
    // The tap on Night1 is saved as 0, so saved nights count from zero.
    EXPECT_EQ(inMatch["save"]["CurrentNight"], 0);
    EXPECT_EQ(inMatch["ui"]["Menu"], nlohmann::json::array({"MainUI/GamePlayMenu"}))
        << "the home menu went with the load and the match HUD took its place";
}

TEST(EntryRunTest, WithoutANetworkTheSplashHoldsAtTheOfflinePanel) {
    ScratchDir dir("entry-offline");
    // This wait is meant to run out: 8 s is longer than the 6 s minimum of an online start.
    const auto script = dir.Write("s.json", R"([{"until": {"scene": "HomeScene"}, "timeout": 8}])");
    ::setenv("TIKKEL_OFFLINE", "1", 1);
    const auto run = RunGame("--headless --script '" + script.string() + "'", dir.path() / "data");
    ::unsetenv("TIKKEL_OFFLINE");
    // Asking for exactly 3, not just non-zero, keeps another kind of failure from passing.
    EXPECT_EQ(run.exitCode, 3) << run.output;
}

}  // namespace
}  // namespace tikkel
