/*
 * Runs the game with small scripts and argument lists, and judges each run by its exit status, its
 * output and the JSON state it dumps. A test writes its script into a scratch folder, splices the
 * dump's path into it where it needs one, and reads the dump back after the run. The statuses
 * expected here are 0 for a finished run, 1 when the window cannot open, 2 for arguments or
 * scripts that are refused, and 3 for a condition not met in time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;
using Json = nlohmann::ordered_json;

TEST(ScriptedRunTest, DumpHoldsTheSixSectionsAndTheRunExitsCleanly) {
    ScratchDir dir("dump");
    const auto dump = dir.path() / "d.json";
    const auto script =
        dir.Write("s.json", R"([{"wait":1},{"dump":")" + dump.string() + R"("},{"quit":true}])");
    const auto run = RunGame("--headless --seed 1 --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    // With exceptions turned off, a missing or broken dump parses to a discarded value, which is
    // not an object, so the next assertion ends the test before any key is read.
    const Json state = Json::parse(in, nullptr, false);
    ASSERT_TRUE(state.is_object());
    for (const char* key : {"scene", "time", "timeScale", "ui", "save", "objects"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_EQ(state["scene"], "SplashScene");
    // The dump follows a wait of 1 second, so the reported time must lie between 0.95 and 1.05.
    EXPECT_NEAR(state["time"].get<double>(), 1.0, 0.05);
    for (const char* layer : {"Background", "Menu", "Popup", "AlwaysOnTop"})
        EXPECT_TRUE(state["ui"].contains(layer));
}

TEST(ScriptedRunTest, ReachesHomeFromTheSplash) {
    ScratchDir dir("home");
    // Exit status 0 is proof enough of arrival: had the scene not come within 20 seconds, the run
    // would end with status 3, as the first failure case below expects.
    const auto script =
        dir.Write("s.json", R"([{"until":{"scene":"HomeScene"},"timeout":20},{"quit":true}])");
    const auto run = RunGame("--headless --script " + script.string(), dir.path() / "data");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ScriptedRunTest, FailuresGiveTheirExitStatusAndNameTheStep) {
    ScratchDir dir("fail");
    struct Case {
        std::string name;
        std::string arguments;
        int exitCode;
        std::string mentions;
    };
    // The wait succeeds and the condition after it cannot, so the message must say "step 2": steps
    // are counted from 1.
    const auto unmet = dir.Write("unmet.json", R"([{"wait":0.5},{"until":{"scene":"Nowhere"},"timeout":1}])");
    const auto broken = dir.Write("broken.json", R"([{"wait":"soon"}])");
    const auto unknown = dir.Write("unknown.json", R"([{"fly":true}])");
    const auto notArray = dir.Write("object.json", R"({"wait":1})");
    // The first step is valid on its own; the second mixes two kinds of step, and the message must
    // name both its number and the member that does not belong.
    const auto extra = dir.Write("extra.json", R"([{"wait":0.1},{"wait":0.1,"quit":true}])");
    // With the outer pair this nests 50,001 arrays, far beyond the 64 levels the expected message
    // allows, and the run must still end with status 2 and not crash.
    const auto deep = dir.Write("deep.json", "[" + std::string(50000, '[') + std::string(50000, ']') + "]");
    // Only the unmet condition gives 3, since its script is well formed and fails while it plays;
    // all the other rows are refused with 2.
    const Case cases[] = {
        {"unmet until", "--headless --script " + unmet.string(), 3, "step 2"},
        {"bad step value", "--headless --script " + broken.string(), 2, "step 1"},
        {"unknown step", "--headless --script " + unknown.string(), 2, "step 1"},
        {"not an array", "--headless --script " + notArray.string(), 2, "JSON array"},
        {"extra member", "--headless --script " + extra.string(), 2,
         "step 2 (wait): unknown member \"quit\""},
        {"nested 50 000 deep", "--headless --script " + deep.string(), 2, "nests deeper than 64 levels"},
        {"missing script", "--headless --script " + (dir.path() / "none.json").string(), 2, "cannot read"},
        {"unknown argument", "--fast", 2, "unknown argument"},
        {"bad seed", "--headless --seed x1", 2, "--seed"},
        {"unknown scene", "--headless --scene Nowhere", 2, "Nowhere"},
        {"headless and window", "--headless --window", 2, "cannot both"},
    };
    // Expectations, not assertions, are used so that one failing row does not hide the rows after
    // it.
    for (const Case& c : cases) {
        const auto run = RunGame(c.arguments, dir.path() / "data");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.name << "\n" << run.output;
    }
}

TEST(ScriptedRunTest, StartsInTheSceneAskedFor) {
    ScratchDir dir("scene");
    const auto dump = dir.path() / "d.json";
    // There is no quit step: a script that runs out of steps must also end the run with status 0.
    const auto script = dir.Write("s.json", R"([{"wait":0.2},{"dump":")" + dump.string() + R"("}])");
    const auto run =
        RunGame("--headless --scene GamePlayMenu --script " + script.string(), dir.path() / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    EXPECT_EQ(Json::parse(in, nullptr, false)["scene"], "GamePlayMenu");
}

TEST(ScriptedRunTest, HeadlessDemoReportsWhatItDid) {
    ScratchDir dir("demo");
    const auto run = RunGame("--headless --demo", dir.path() / "data");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("demo: ran"), std::string::npos) << run.output;
}

// A script alone runs headless; --window plays it in a window, on the wall clock. Without a display
// that window cannot open, and the run says so instead of quietly going headless.
TEST(ScriptedRunTest, WindowRunsAScriptInAWindow) {
    ScratchDir dir("window");
    const auto dump = dir.path() / "d.json";
    const auto script = dir.Write("s.json", R"([{"until":{"scene":"HouseAdCheck"},"timeout":5},{"dump":")" +
                                                dump.string() + R"("},{"quit":true}])");
    const std::string arguments = "--window --size 640x360 --scene HouseAdCheck --script " + script.string();
    // Unsetting both display variables makes this half behave the same on a desktop and on a
    // machine without a screen.
    const auto noDisplay = RunGame(arguments, dir.path() / "data", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(noDisplay.exitCode, 1) << noDisplay.output;
    EXPECT_NE(noDisplay.output.find("--window needs a display"), std::string::npos) << noDisplay.output;
    // A dump here would mean the script had been played headless after all. Its absence also
    // ensures that the file read at the end comes from the windowed run.
    EXPECT_FALSE(std::filesystem::exists(dump));

    // The skip comes only after the checks that need no display, so those still count where
    // xvfb-run is missing.
    if (std::system("command -v xvfb-run > /dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The display's own libraries (D-Bus, the GL driver) keep a few allocations to the end; the sanitizer
    // build checks the game's leaks in its headless runs.
    const auto windowed = RunGame(arguments, dir.path() / "data",
                                  "xvfb-run -a env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
    std::ifstream in(dump);
    EXPECT_EQ(Json::parse(in, nullptr, false)["scene"], "HouseAdCheck");
}

}  // namespace
}  // namespace tikkel
