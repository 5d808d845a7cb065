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

// A script drives the desktop's house ad as a player would: the card closed after its countdown
// pays the diamond bonus, one closed early pays nothing, and when no card comes (it failed to load)
// the optional tap on its close button lets the run go on.
TEST(HouseAdRunTest, AScriptWatchesOrSkipsTheHouseAd) {
    struct Case {
        const char* name;
        const char* environment;
        double waitBeforeClosing;
        int diamonds;
        bool shown, completed;
    };
    for (const Case c : {Case{"watched", "", 6.0, 1, true, true}, Case{"skipped", "", 2.0, 0, true, false},
                         Case{"not-loaded", "TIKKEL_HOUSE_ADS_FAIL=load", 2.0, 0, false, false}}) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(std::string("housead-") + c.name);
        const auto dump = dir.path() / "d.json";
        const auto script = dir.Write(
            "s.json", R"([{"wait":2},{"tap":"btnWatchAd"},{"wait":)" + std::to_string(c.waitBeforeClosing) +
                          R"(},{"tap":"btnCloseAd","optional":true,"timeout":1},{"wait":1},{"dump":")" +
                          dump.string() + R"("},{"quit":true}])");
        const auto run = RunGame("--headless --seed 2 --scene HouseAdCheck --script " + script.string(),
                                 dir.path() / "data", c.environment);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(dump);
        const Json state = Json::parse(in, nullptr, false);
        ASSERT_TRUE(state.is_object());
        EXPECT_EQ(state["save"]["Diamond"], c.diamonds) << "the built-in bonus is 1";
        std::ifstream analytics(dir.path() / "data" / "analytics_events.jsonl");
        const std::string reported((std::istreambuf_iterator<char>(analytics)),
                                   std::istreambuf_iterator<char>());
        EXPECT_EQ(reported.find("AdHidden") != std::string::npos, c.shown);
        EXPECT_EQ(reported.find("AdCompleted") != std::string::npos, c.completed);
    }
}

// The documented example once tapped before the video had loaded and failed headless: it is run here as
// docs/running.md gives it.
TEST(HouseAdRunTest, TheDocumentedExampleWatchesOneToItsReward) {
    std::ifstream readme(std::string(TIKKEL_SOURCE_DIR) + "/docs/running.md");
    const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    const size_t tap = text.find(R"({"tap":"btnWatchAd"})");
    ASSERT_NE(tap, std::string::npos);
    const size_t open = text.rfind('`', tap) + 1;
    const std::string steps = text.substr(open, text.find('`', tap) - open);
    ScratchDir dir("housead-readme");
    const auto dump = dir.path() / "d.json";
    const auto script = dir.Write(
        "s.json", "[" + steps + R"(,{"wait":1},{"dump":")" + dump.string() + R"("},{"quit":true}])");
    const auto run =
        RunGame("--headless --scene HouseAdCheck --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << steps << "\n" << run.output;
    std::ifstream in(dump);
    EXPECT_EQ(Json::parse(in, nullptr, false)["save"]["Diamond"], 1) << steps;
}

}  // namespace
}  // namespace tikkel
