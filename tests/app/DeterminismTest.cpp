#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// A whole first night as a player plays it, from the splash to the time-out loss: home, the night's
// tile, the Tikkel side, the booster shop closed, a walk in three directions with an attack, and the
// clock running out. The dumps along the way go into the run's data folder.
std::string NightScript(const fs::path& data) {
    const auto dump = [&](const char* name) { return R"({"dump":")" + (data / name).string() + R"("})"; };
    return R"([{"until":{"scene":"HomeScene"},"timeout":15},)" + dump("home.json") +
           R"(,{"until":{"ui":"Popup/FirstEditProfilePopup"},"timeout":5},{"tap":"okButton"},)"
           R"({"tap":"Night1"},{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"tap":"btnChooseTikkel"},{"bots":false},)"
           R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"tap":"closeButton"},)"
           R"({"until":{"match":{"countdownRunning":true}},"timeout":3},)" +
           dump("start.json") + R"(,{"stick":[0,1],"for":1.5},{"key":"space"},{"stick":[1,0],"for":1},)" +
           dump("walk.json") +
           R"(,{"stick":[-0.7,-0.7],"for":2},{"until":{"match":{"isLose":true}},"timeout":60},{"wait":1},)" +
           dump("end.json") + R"(,{"quit":true}])";
}

// Every file the run left in its data folder (dumps, save, backup, preferences, analytics), by name.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream inA(a), inB(b);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(inA, lineA));
        const bool moreB = static_cast<bool>(std::getline(inB, lineB));
        if (!moreA && !moreB) return "same lines, different bytes";
        if (lineA != lineB || moreA != moreB)
            return "line " + std::to_string(line) + ":\n  " + lineA + "\n  " + lineB;
    }
}

// Plays the night in a fresh data folder at the same path every time, so nothing in the output differs
// by where it ran. The device id is fixed by RunGame; `environment` goes before the game.
std::map<std::string, std::string> PlayNight(const ScratchDir& dir, int seed,
                                             const std::string& environment) {
    const fs::path data = dir.path() / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    const auto script = dir.Write("night.json", NightScript(data));
    const auto run = RunGame("--headless --seed " + std::to_string(seed) + " --script " + script.string(),
                             data, environment);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Files(data);
}

// Replays as replay-tested games check themselves: the same seed and script give the same bytes in
// every dump and every file of the data folder. The second run fills fresh and freed heap memory with
// a pattern, so a value read before it is written shows as a difference.
TEST(DeterminismTest, TheSameSeedAndScriptPlayTheSameNightByteForByte) {
    ScratchDir dir("determinism");
    const auto first = PlayNight(dir, 11, "");
    // The C library's allocator, and the sanitizer build's own, fill new memory with another byte.
    const auto second = PlayNight(
        dir, 11, "MALLOC_PERTURB_=165 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_fill_byte=165");
    for (const char* dump : {"home.json", "start.json", "walk.json", "end.json"})
        ASSERT_TRUE(first.contains(dump)) << dump << " was not written";

    // The night really was played to its end, or equal dumps would prove nothing.
    const Json start = Json::parse(first.at("start.json"));
    const Json end = Json::parse(first.at("end.json"));
    EXPECT_EQ(start["match"]["timeLeft"], 45.0);
    EXPECT_TRUE(end["match"]["isLose"].get<bool>());
    const auto events = end["events"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(events.begin(), events.end(), "Lose"), events.end()) << end["events"].dump();
    const auto from =
        test::PositionOf(dir.path() / "data" / "start.json", "character_point/Character_Control");
    const auto to = test::PositionOf(dir.path() / "data" / "walk.json", "character_point/Character_Control");
    EXPECT_GT(std::hypot(to.x - from.x, to.y - from.y), 2.0) << "the player walked";

    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(second.contains(name)) << name;
        EXPECT_TRUE(bytes == second.at(name))
            << name << " differs at " << FirstDifference(bytes, second.at(name));
    }

    // And the seed is what the night is made of: another one plays another night.
    const auto other = PlayNight(dir, 12, "");
    EXPECT_NE(other.at("end.json"), first.at("end.json"));
}

}  // namespace
}  // namespace tikkel
