#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/save/GameDataSaveJson.h"
#include "engine/system/DataFolderLock.h"
#include "framework/save/LoadGameDictionary.h"
#include "framework/save/SaveGameManager.h"
#include "framework/save/SimpleEncrypt.h"
#include "tests/app/GameProcess.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

using test::ScopedDataDir;

const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;

// The game's own device id in scripted runs, so the test can write a save it will read.
constexpr const char* kGameDevice = "test-device";

std::string Script(const ScopedDataDir& dir, const std::string& steps) {
    const auto path = dir / "script.json";
    EXPECT_TRUE(FileSystem::WriteFileAtomic(path, steps));
    return "--headless --script '" + path.string() + "'";
}

// The game at start loads the player's save before anything else and shows it in the dump; a run
// that changes nothing writes nothing.
TEST(GameBinaryTest, TheDumpShowsTheLoadedSaveAndAnIdleRunLeavesTheFileAlone) {
    ScopedDataDir dir(kGameDevice);
    GameDataSave stored;
    stored.FirstOpen = true;  // a returning player
    stored.Coin = 4321;
    stored.PlayerName = "Nightowl";
    LoadGameDictionary dictionary;
    dictionary.entries.emplace_back("GameDataSave", GameDataSaveToJsonText(stored));
    std::string bytes = dictionary.ToJson();
    SimpleEncrypt(bytes);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(dir / kMain, bytes));

    const std::string dumpPath = (dir / "d.json").string();
    const auto run = test::RunGame(
        Script(dir, R"([{"wait": 0.5}, {"dump": ")" + dumpPath + R"("}, {"quit": true}])"), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto dump = nlohmann::ordered_json::parse(dir.Read("d.json").value_or("{}"));
    ASSERT_TRUE(dump.contains("save"));
    EXPECT_EQ(dump["save"].begin().key(), "FirstOpen");
    EXPECT_EQ(dump["save"]["Coin"], 4321);
    EXPECT_EQ(dump["save"]["PlayerName"], "Nightowl");
    EXPECT_EQ(dump["save"]["listSkinUnlocked"], nlohmann::ordered_json::array({0}));
    EXPECT_TRUE(dump["events"].is_array());
    EXPECT_EQ(dir.Read(kMain), bytes);
    EXPECT_FALSE(std::filesystem::exists(dir / ("_" + kMain)));
}

// The very first start marks itself in a new record, and that change is saved at once.
TEST(GameBinaryTest, AFirstStartShowsANewRecordMarkedAsOpenedAndSavesIt) {
    ScopedDataDir dir(kGameDevice);
    const std::string dumpPath = (dir / "d.json").string();
    const auto run = test::RunGame(
        Script(dir, R"([{"wait": 0.1}, {"dump": ")" + dumpPath + R"("}, {"quit": true}])"), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dump = nlohmann::ordered_json::parse(dir.Read("d.json").value_or("{}"));
    GameDataSave opened;
    opened.FirstOpen = true;
    EXPECT_EQ(dump["save"].dump(), GameDataSaveToJsonText(opened));
    EXPECT_TRUE(std::filesystem::exists(dir / kMain));
}

// Two copies on one folder once overwrote each other's progress: the second now says so and leaves.
TEST(GameBinaryTest, ASecondCopyOnTheSameDataFolderSaysSoAndExits) {
    ScopedDataDir dir(kGameDevice);
    const std::string script = Script(dir, R"([{"wait": 0.1}, {"quit": true}])");
    {
        const DataFolderLock running(dir.path());  // the copy already playing
        ASSERT_EQ(running.state(), DataFolderLock::State::Held);
        const auto second = test::RunGame(script, dir.path());
        EXPECT_EQ(second.exitCode, 1) << second.output;
        EXPECT_NE(second.output.find("another copy of Tikkel Nights is already playing with the data folder"),
                  std::string::npos)
            << second.output;
    }
    const auto alone = test::RunGame(script, dir.path());
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
}

// A save that cannot be written (here the data folder's place is a file) is shown on screen and the
// night still opens.
TEST(GameBinaryTest, ASaveThatCannotBeWrittenIsShownAndTheGameGoesOn) {
    ScopedDataDir dir(kGameDevice);
    std::ofstream(dir / "blocked") << "a file where the folder should be";
    const std::string dumpPath = (dir / "d.json").string();
    // The first save of a fresh start fails at once: the message is up a moment later, then the first
    // start's name is accepted and a night opens all the same.
    const auto run = test::RunGame(Script(dir, R"([{"wait": 1.5}, {"dump": ")" + dumpPath +
                                                   R"("}, {"until": {"scene": "HomeScene"}, "timeout": 20},
        {"tap": "okButton", "optional": true}, {"wait": 0.5}, {"tap": "Night1"},
        {"until": {"ui": "MainUI/GamePlayMenu"}, "timeout": 10}, {"quit": true}])"),
                                   dir / "blocked" / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Cannot write save file"), std::string::npos) << run.output;
    const auto dump = nlohmann::ordered_json::parse(dir.Read("d.json").value_or("{}"));
    const auto& objects = dump["objects"];
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [](const auto& o) {
        return o.value("path", "").ends_with("ToastPanel/toastText");
    })) << "the message is on screen";
}

}  // namespace
}  // namespace tikkel
