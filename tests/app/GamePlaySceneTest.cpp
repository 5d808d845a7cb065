#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;
using Json = nlohmann::ordered_json;

// Started straight in the match, the game loads a level of the first night with its walls, start point
// and mission points in place and the camera over the start.
TEST(GamePlaySceneTest, TheMatchSceneLoadsTheNightsLevel) {
    ScratchDir dir("gameplay");
    const auto dump = dir.path() / "d.json";
    const auto script = dir.Write("s.json", R"([{"until":{"match":{"night":0,"isWin":false}},"timeout":1},)"
                                            R"({"dump":")" +
                                                dump.string() + R"("}])");
    const auto run =
        RunGame("--headless --seed 7 --scene GamePlayMenu --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const Json state = Json::parse(in, nullptr, false);
    ASSERT_TRUE(state.contains("objects")) << run.output;
    std::set<std::string> tags;
    std::string levelPath;
    Json startPosition, cameraPosition;
    for (const Json& object : state["objects"]) {
        const std::string path = object.value("path", "");
        tags.insert(object.value("tag", ""));
        if (path.ends_with("/startPoint")) {
            levelPath = path;
            startPosition = object["position"];
        }
        if (path == "CameraController") cameraPosition = object["position"];
    }
    EXPECT_TRUE(levelPath.starts_with("Level_")) << levelPath;
    EXPECT_NE(levelPath.rfind("Level_1/", 0), 0u) << "the first ordinary night never picks level 1";
    for (const char* tag : {"Wall", "Cabinet", "Holepipe", "Mission"}) EXPECT_TRUE(tags.count(tag)) << tag;
    EXPECT_EQ(state["match"]["level"], levelPath.substr(0, levelPath.find('/')));
    EXPECT_GT(state["match"]["freeCells"].get<int>(), 100);
    ASSERT_TRUE(startPosition.is_array() && cameraPosition.is_array());
    EXPECT_NEAR(cameraPosition[0].get<double>(), startPosition[0].get<double>(), 1.0);
    EXPECT_NEAR(cameraPosition[1].get<double>(), startPosition[1].get<double>(), 1.0);
}

// The match opens on the side choice; choosing Tikkel opens the booster shop, and closing the shop
// starts the night and its clock.
TEST(GamePlaySceneTest, ChoosingTikkelAndClosingTheShopStartsTheCountdown) {
    ScratchDir dir("gameplay-choice");
    const auto before = dir.path() / "before.json";
    const auto shop = dir.path() / "shop.json";
    const auto after = dir.path() / "after.json";
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":2},{"wait":0.5},)"
        R"({"dump":")" +
            before.string() +
            R"("},)"
            R"({"tap":"btnChooseTikkel"},{"bots":false},{"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},)"
            R"({"wait":2},{"dump":")" +
            shop.string() +
            R"("},)"
            R"({"tap":"closeButton"},{"wait":3.5},)"
            R"({"dump":")" +
            after.string() + R"("}])");
    const auto run =
        RunGame("--headless --seed 7 --scene GamePlayMenu --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream beforeIn(before), shopIn(shop), afterIn(after);
    const Json waiting = Json::parse(beforeIn, nullptr, false)["match"];
    const Json shopping = Json::parse(shopIn, nullptr, false)["match"];
    const Json playing = Json::parse(afterIn, nullptr, false)["match"];
    ASSERT_TRUE(waiting.is_object() && shopping.is_object() && playing.is_object()) << run.output;
    for (const Json* early : {&waiting, &shopping}) {
        EXPECT_FALSE((*early)["startGame"].get<bool>());
        EXPECT_EQ((*early)["timeLeft"], 45.0);
        EXPECT_EQ((*early)["characters"], 0);
    }
    EXPECT_TRUE(playing["startGame"].get<bool>());
    EXPECT_TRUE(playing["countdownRunning"].get<bool>());
    EXPECT_EQ(playing["typeCharacter"], 1);
    EXPECT_GT(playing["characters"].get<int>(), 1);
    EXPECT_LE(playing["timeLeft"].get<double>(), 42.0);
    EXPECT_GE(playing["timeLeft"].get<double>(), 41.0);
}

// A whole night as a player plays it: the first night's tile at home, the Tikkel side, the booster shop
// closed untried, a walk, and the clock running out from 45 s to a loss.
TEST(GamePlaySceneTest, ANightPlayedFromHomeRunsOutOfTimeAndIsLost) {
    ScratchDir dir("gameplay-night");
    const auto started = dir.path() / "started.json";
    const auto walked = dir.path() / "walked.json";
    const auto ended = dir.path() / "ended.json";
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"scene":"HomeScene"},"timeout":15},)"
        R"({"until":{"ui":"Popup/FirstEditProfilePopup"},"timeout":5},{"tap":"okButton"},{"tap":"Night1"},)"
        R"({"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"tap":"btnChooseTikkel"},{"bots":false},)"
        R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"tap":"closeButton"},)"
        R"({"until":{"match":{"countdownRunning":true}},"timeout":2},{"dump":")" +
            started.string() + R"("},{"stick":[0,1],"for":1.5},{"dump":")" + walked.string() +
            R"("},{"until":{"match":{"isLose":true}},"timeout":50},{"wait":1},{"dump":")" + ended.string() +
            R"("}])");
    const auto run = RunGame("--headless --seed 1 --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream startIn(started), endIn(ended);
    const Json start = Json::parse(startIn, nullptr, false);
    const Json end = Json::parse(endIn, nullptr, false);
    ASSERT_TRUE(start.contains("match") && end.contains("match")) << run.output;
    EXPECT_EQ(start["match"]["night"], 0);
    EXPECT_EQ(start["match"]["timeLeft"], 45.0);
    const auto from = test::PositionOf(started, "character_point/Character_Control");
    const auto to = test::PositionOf(walked, "character_point/Character_Control");
    EXPECT_GT(std::hypot(to.x - from.x, to.y - from.y), 2.0) << "the stick walks the player";

    const Json& outcome = end["match"];
    EXPECT_TRUE(outcome["isLose"].get<bool>());
    EXPECT_FALSE(outcome["isWin"].get<bool>());
    EXPECT_FALSE(outcome["countdownRunning"].get<bool>());
    EXPECT_LT(outcome["timeLeft"].get<double>(), 0.0);
    // The game-wide events in the order they were posted: the clock started, then the night was lost.
    std::vector<std::string> events = end["events"].get<std::vector<std::string>>();
    const auto startAt = std::find(events.begin(), events.end(), "StartTimeCountdown");
    const auto loseAt = std::find(events.begin(), events.end(), "Lose");
    ASSERT_NE(startAt, events.end()) << end["events"].dump();
    ASSERT_NE(loseAt, events.end()) << end["events"].dump();
    EXPECT_LT(startAt, loseAt);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Lose"), 1);
}

// A finger on the HUD's stick, as a scripted drag: put down on the knob and pushed up, it walks the
// player up the map.
TEST(GamePlaySceneTest, AFingerDraggedOnTheStickWalksThePlayer) {
    ScratchDir dir("gameplay-drag");
    const auto before = dir.path() / "before.json";
    const auto after = dir.path() / "after.json";
    // Where the HUD puts the knob in a 1280x720 window, in fractions from the top-left.
    const double knobX = 0.135, knobY = 0.778;
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"tap":"btnChooseTikkel"},{"bots":false},)"
        R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"tap":"closeButton"},)"
        R"({"until":{"match":{"countdownRunning":true}},"timeout":3},{"wait":0.5},{"dump":")" +
            before.string() + R"("},{"drag":[[)" + std::to_string(knobX) + "," + std::to_string(knobY) +
            "],[" + std::to_string(knobX) + "," + std::to_string(knobY - 0.15) + R"(]],"for":1},{"dump":")" +
            after.string() + R"("}])");
    const auto run =
        RunGame("--headless --seed 3 --size 1280x720 --scene GamePlayMenu --script " + script.string(),
                dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The dump counts screen pixels up from the bottom-left.
    const auto knob = test::PositionOf(before, "joystick/knob");
    ASSERT_NEAR(knob.x / 1280, knobX, 0.01) << "the knob has moved on the HUD: move the drag with it";
    ASSERT_NEAR(1 - knob.y / 720, knobY, 0.01) << "the knob has moved on the HUD: move the drag with it";
    const auto from = test::PositionOf(before, "character_point/Character_Control");
    const auto to = test::PositionOf(after, "character_point/Character_Control");
    EXPECT_GT(to.y - from.y, 3.0) << "pushed up for a second";
    EXPECT_LT(std::fabs(to.x - from.x), 1.0);
}

// The keyboard alone starts a night: a key press selects the first night's tile and Enter opens it, the
// same picks the Tikkel side, and the back key closes the booster shop.
TEST(GamePlaySceneTest, TheKeyboardAloneStartsANight) {
    ScratchDir dir("gameplay-keys");
    const auto dump = dir.path() / "d.json";
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"scene":"HomeScene"},"timeout":15},)"
        R"({"until":{"ui":"Popup/FirstEditProfilePopup"},"timeout":5},{"tap":"okButton"},{"wait":3},{"key":"down","hold":0.1},)"
        R"({"key":"enter","hold":0.1},{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"wait":3},)"
        R"({"key":"left","hold":0.1},{"key":"enter","hold":0.1},)"
        R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":3},{"wait":0.6},{"key":"escape","hold":0.1},)"
        R"({"until":{"match":{"countdownRunning":true}},"timeout":3},{"dump":")" +
            dump.string() + R"("}])");
    const auto run = RunGame("--headless --seed 4 --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const Json state = Json::parse(in, nullptr, false);
    ASSERT_TRUE(state.contains("match")) << run.output;
    EXPECT_EQ(state["match"]["night"], 0);
    EXPECT_EQ(state["match"]["typeCharacter"], 1) << "the Tikkel side";
}

}  // namespace
}  // namespace tikkel
