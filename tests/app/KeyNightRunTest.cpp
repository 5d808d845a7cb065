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

int KeysIn(const Json& match, const std::string& state) {
    int n = 0;
    for (const Json& goal : match["goals"])
        if (goal["kind"] == "key" && goal["state"] == state) ++n;
    return n;
}

// Night 1 played to its end: the speed and more-time boosters tried for a video (the "Try" buttons of the
// first and third rows), then the player walks to the nearest free key and back to the start six times,
// and the night is won. A lone tikkel needs the boosters: the keys lie far apart on the big levels.
TEST(KeyNightRun, SixKeysWalkedToTheStartWinTheNight) {
    ScratchDir dir("key-night");
    const auto dump = [&](int i) { return (dir.path() / ("d" + std::to_string(i) + ".json")).string(); };
    const auto shot = [&](const char* name) { return (dir.path() / name).string(); };
    std::string walks;
    for (int i = 0; i < 6; ++i) {
        walks += R"({"walkTo":"ItemPullDrag","timeout":30},)";
        if (i == 0)
            walks += R"({"wait":0.3},{"screenshot":")" + shot("carry.png") + R"("},{"dump":")" + dump(10) +
                     R"("},)";
        walks += R"({"walkTo":"startPoint","timeout":30},{"dump":")" + dump(i) + R"("},)";
        if (i == 2) walks += R"({"wait":0.3},{"screenshot":")" + shot("picture.png") + R"("},)";
    }
    walks += R"({"wait":1},{"screenshot":")" + shot("win.png") + R"("},)";
    const auto script = dir.Write(
        "s.json",
        R"([{"until":{"scene":"HomeScene"},"timeout":15},{"tap":"okButton","optional":true},{"wait":0.5},)"
        R"({"tap":"Night1"},{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"tap":"btnChooseTikkel"},{"bots":false},)"
        R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"wait":0.6},)"
        R"({"tap":[0.673,0.243]},{"wait":7},{"tap":"btnCloseAd"},{"wait":2},)"
        R"({"tap":[0.673,0.511]},{"wait":7},{"tap":"btnCloseAd"},{"wait":0.6},{"tap":"closeButton"},)"
        R"({"until":{"match":{"countdownRunning":true}},"timeout":3},)" +
            walks + R"({"until":{"ui":"Popup/WinPopup"},"timeout":15},{"dump":")" + dump(99) + R"("}])");
    const auto run =
        RunGame("--headless --seed 6 --size 1280x720 --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream carried(dump(10));
    const Json first = Json::parse(carried, nullptr, false);
    ASSERT_TRUE(first.contains("match")) << run.output;
    EXPECT_TRUE(first["match"]["actors"][0]["carrying"].get<bool>()) << "walked into the first key";
    EXPECT_EQ(KeysIn(first["match"], "held"), 1);
    for (int i = 0; i < 6; ++i) {
        std::ifstream brought(dump(i));
        const Json back = Json::parse(brought, nullptr, false);
        ASSERT_TRUE(back.contains("match")) << i;
        EXPECT_EQ(back["match"]["currentCollectObject"], i + 1);
        EXPECT_EQ(KeysIn(back["match"], "delivered"), i + 1);
        EXPECT_FALSE(back["match"]["actors"][0]["carrying"].get<bool>()) << "handed in at the start";
    }
    std::ifstream in(dump(99));
    const Json won = Json::parse(in, nullptr, false);
    ASSERT_TRUE(won.contains("match")) << run.output;
    EXPECT_TRUE(won["match"]["isWin"].get<bool>());
    EXPECT_EQ(won["ui"]["Popup"], Json::array({"Popup/WinPopup"}));
}

}  // namespace
}  // namespace tikkel
