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

// From the home screen into night `tile` on the Tikkel side, the booster shop closed untried, then
// `steps`; the dumps named in them are read back by name.
class NightWorldRun : public ::testing::Test {
protected:
    ScratchDir dir{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::string output;

    std::string Dump(const std::string& name) const { return (dir.path() / (name + ".json")).string(); }
    Json Read(const std::string& name) const {
        std::ifstream in(Dump(name));
        return Json::parse(in, nullptr, false);
    }
    int Play(const std::string& tile, const std::string& steps, int seed = 5) {
        const auto script = dir.Write(
            "s.json",
            // A first start asks the player's name before the night tiles can be tapped.
            R"([{"until":{"scene":"HomeScene"},"timeout":15},{"tap":"okButton","optional":true},)"
            R"({"wait":0.5},{"tap":")" +
                tile +
                R"("},{"until":{"ui":"MainUI/GamePlayMenu"},"timeout":10},{"tap":"btnChooseTikkel"},{"bots":false},)"
                R"({"until":{"ui":"Popup/ShopBoosterPopup"},"timeout":2},{"tap":"closeButton"},)"
                R"({"until":{"match":{"countdownRunning":true}},"timeout":3},)" +
                steps + "]");
        const auto run = RunGame("--headless --seed " + std::to_string(seed) + " --script " + script.string(),
                                 dir.path() / "data");
        output = run.output;
        return run.exitCode;
    }
    static bool HasObject(const Json& dump, const std::string& name) {
        for (const Json& object : dump["objects"])
            if (object.value("path", "").ends_with("/" + name)) return true;
        return false;
    }
    static const Json* Goal(const Json& match, const std::string& kind, auto&& pick) {
        for (const Json& goal : match["goals"])
            if (goal["kind"] == kind && pick(goal)) return &goal;
        return nullptr;
    }
};

// Night 2: the player walks to a mission point, opens its mini-task with F and finishes it with keys
// (this seed's first point is the thermostat: the key ring comes up on the button towards the target and
// a held confirm steps there); the point is done and the night has counted it.
TEST_F(NightWorldRun, OnTheTaskNightThePlayerOpensAndFinishesAMiniTask) {
    ASSERT_EQ(Play("Night2",
                   R"({"walkTo":"Mission","timeout":20},{"wait":0.2},{"dump":")" + Dump("standing") +
                       R"("},{"key":"f","hold":0.1},{"wait":0.6},{"dump":")" + Dump("open") +
                       R"("},{"key":"down","hold":0.05},{"key":"enter","hold":3.2},{"wait":0.8},{"dump":")" +
                       Dump("done") + R"("})"),
              0)
        << output;
    const Json standing = Read("standing"), open = Read("open"), done = Read("done");
    ASSERT_TRUE(standing.contains("match") && open.contains("match") && done.contains("match")) << output;
    const Json* reserved =
        Goal(standing["match"], "mission", [](const Json& g) { return g["reserved"] == true; });
    ASSERT_NE(reserved, nullptr) << "the point the player stands on is reserved";
    const std::string task = (*reserved)["name"];
    ASSERT_EQ(open["ui"]["Popup"].size(), 1u);
    EXPECT_TRUE(open["ui"]["Popup"][0].get<std::string>().starts_with("MiniTask/")) << open["ui"].dump();
    EXPECT_TRUE(HasObject(standing, "joystick"));
    EXPECT_FALSE(HasObject(open, "joystick")) << "no stick over the mini-task to take its touches";
    EXPECT_EQ(done["ui"]["Popup"].size(), 0u) << "the popup closed";
    EXPECT_TRUE(HasObject(done, "joystick")) << "the stick is back";
    EXPECT_EQ(done["match"]["currentCollectObject"], 1);
    const Json* finished = Goal(done["match"], "mission", [&](const Json& g) { return g["name"] == task; });
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE((*finished)["completed"].get<bool>());
    const auto& events = done["events"];
    EXPECT_NE(std::find(events.begin(), events.end(), "MissionCompleled"), events.end());
}

// Night 2 again, on a night whose nearest point holds a built puzzle (the camera panel): F opens that
// puzzle itself, not the stand-in, and the back key leaves it unsolved with the point still open.
TEST_F(NightWorldRun, AMissionPointOpensItsOwnPuzzle) {
    ASSERT_EQ(Play("Night2",
                   R"({"walkTo":"Mission","timeout":20},{"wait":0.2},{"key":"f","hold":0.1},{"wait":0.6},)"
                   R"({"dump":")" +
                       Dump("open") + R"("},{"key":"escape","hold":0.1},{"wait":0.6},{"dump":")" +
                       Dump("left") + R"("})",
                   8),
              0)
        << output;
    const Json open = Read("open"), left = Read("left");
    ASSERT_TRUE(open.contains("match") && left.contains("match")) << output;
    const Json* reserved =
        Goal(open["match"], "mission", [](const Json& g) { return g["reserved"] == true; });
    ASSERT_NE(reserved, nullptr);
    EXPECT_EQ((*reserved)["name"], "Camera") << "the night this test was written for";
    ASSERT_EQ(open["ui"]["Popup"].size(), 1u);
    EXPECT_EQ(open["ui"]["Popup"][0], "MiniTask/CameraTaskPopup");
    EXPECT_TRUE(HasObject(open, "buttonHolder"));
    EXPECT_FALSE(HasObject(open, "btnDone")) << "not the stand-in";
    EXPECT_EQ(left["ui"]["Popup"].size(), 0u);
    EXPECT_EQ(left["match"]["currentCollectObject"], 0);
}

// A night on which the monster does not reach the player before the script is done.
constexpr int kUncaughtSeed = 6;

// Night 3: the player walks to a machine and hits it three times with Space, the hand tool's rope back
// between hits; it is finished and counts three of the nine.
TEST_F(NightWorldRun, OnTheTrainNightThePlayerWalksToAMachineAndFinishesIt) {
    ASSERT_EQ(Play("Night3",
                   R"({"walkTo":"Machine","timeout":30},{"key":"space","hold":0.1},{"wait":0.6},)"
                   R"({"key":"space","hold":0.1},{"wait":0.6},{"key":"space","hold":0.1},{"wait":0.6},)"
                   R"({"dump":")" +
                       Dump("hit") + R"("})",
                   kUncaughtSeed),
              0)
        << output;
    const Json hit = Read("hit");
    ASSERT_TRUE(hit.contains("match")) << output;
    EXPECT_EQ(hit["match"]["currentCollectObject"], 3);
    EXPECT_NE(
        Goal(hit["match"], "machine", [](const Json& g) { return g["completed"] == true && g["hits"] == 3; }),
        nullptr)
        << hit["match"]["goals"].dump();
}

// Night 3 played to its end: the player's rope hits each machine three times from a few units off,
// the exit shows with its pointer, and walking into it wins the night.
TEST_F(NightWorldRun, TheTrainNightIsWonByHittingEveryMachineAndReachingTheExit) {
    std::string steps;
    for (int machine = 0; machine < 3; ++machine) {
        steps += R"({"walkTo":"Machine","within":3,"timeout":30},{"wait":0.1},)";
        for (int hit = 0; hit < 3; ++hit) steps += R"({"key":"space","hold":0.05},{"wait":0.6},)";
    }
    steps += R"({"dump":")" + Dump("revealed") + R"("},{"walkTo":"EndPointTarget","timeout":30},)";
    steps += R"({"until":{"ui":"Popup/WinPopup"},"timeout":5})";
    // A night whose monster never catches the player on this walk.
    ASSERT_EQ(Play("Night3", steps, 7), 0) << output;
    const Json revealed = Read("revealed");
    ASSERT_TRUE(revealed.contains("match")) << output;
    EXPECT_EQ(revealed["match"]["currentCollectObject"], 9);
    EXPECT_NE(Goal(revealed["match"], "exit", [](const Json& g) { return g["opened"] == true; }), nullptr);
    EXPECT_TRUE(HasObject(revealed, "wayarrow")) << "the exit's pointer shows";
}

// Night 1: the player walks to a cabinet, hides with E (out of sight, the cabinet taken) and comes out.
TEST_F(NightWorldRun, OnTheKeyNightThePlayerHidesInACabinetAndComesOut) {
    ASSERT_EQ(
        // The hide button shows a moment after the cabinet is reached, as the player sees it.
        Play(
            "Night1",
            R"({"walkTo":"Cabinet","timeout":30},{"wait":0.2},{"key":"e","hold":0.1},{"wait":0.3},{"dump":")" +
                Dump("hidden") + R"("},{"key":"e","hold":0.1},{"wait":0.3},{"dump":")" + Dump("out") +
                R"("})"),
        0)
        << output;
    const Json hidden = Read("hidden"), out = Read("out");
    ASSERT_TRUE(hidden.contains("match") && out.contains("match")) << output;
    const Json& inside = hidden["match"]["actors"][0];
    EXPECT_TRUE(inside["player"].get<bool>());
    EXPECT_TRUE(inside["hidden"].get<bool>());
    EXPECT_NE(Goal(hidden["match"], "cabinet", [](const Json& g) { return g["reserved"] == true; }), nullptr);
    EXPECT_FALSE(out["match"]["actors"][0]["hidden"].get<bool>());
    EXPECT_EQ(Goal(out["match"], "cabinet", [](const Json& g) { return g["reserved"] == true; }), nullptr);
}

// A walk that cannot arrive in time fails the run like an unmet "until".
TEST_F(NightWorldRun, AWalkThatCannotArriveFailsTheRun) {
    EXPECT_EQ(Play("Night1", R"({"walkTo":"NoSuchThing","timeout":0.5})"), 3) << output;
    EXPECT_NE(output.find("NoSuchThing"), std::string::npos) << output;
}

}  // namespace
}  // namespace tikkel
