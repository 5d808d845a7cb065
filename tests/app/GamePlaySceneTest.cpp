#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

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
    const auto script = dir.Write("s.json", R"([{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":2},{"wait":0.5},)"
                                            R"({"dump":")" + before.string() + R"("},)"
                                            R"({"tap":"btnChooseTikkel"},{"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},)"
                                            R"({"wait":2},{"dump":")" + shop.string() + R"("},)"
                                            R"({"tap":"closeButton"},{"wait":3.5},)"
                                            R"({"dump":")" + after.string() + R"("}])");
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

}  // namespace
}  // namespace tikkel
