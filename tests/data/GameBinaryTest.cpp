#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/save/GameDataSaveJson.h"
#include "framework/save/LoadGameDictionary.h"
#include "framework/save/SaveGameManager.h"
#include "framework/save/SimpleEncrypt.h"
#include "support/ScopedDataDir.h"

namespace tikkel {
namespace {

using testing::ScopedDataDir;

const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;

// Runs the real game headless on a script in the data folder; returns its exit status.
int RunGame(const ScopedDataDir& dir, const std::string& script) {
    const auto scriptPath = dir / "script.json";
    EXPECT_TRUE(FileSystem::WriteFileAtomic(scriptPath, script));
    const std::string command = "TIKKEL_DATA_DIR='" + dir.path().string() + "' TIKKEL_DEVICE_ID='" +
                                std::getenv("TIKKEL_DEVICE_ID") + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                TIKKEL_GAME_BINARY + "' --headless --script '" + scriptPath.string() + "' > '" +
                                (dir / "game.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game at start loads the player's save before anything else and shows it in the dump; a run
// that changes nothing writes nothing.
TEST(GameBinaryTest, TheDumpShowsTheLoadedSaveAndAnIdleRunLeavesTheFileAlone) {
    ScopedDataDir dir;
    GameDataSave stored;
    stored.Coin = 4321;
    stored.PlayerName = "Nightowl";
    LoadGameDictionary dictionary;
    dictionary.entries.emplace_back("GameDataSave", GameDataSaveToJsonText(stored));
    std::string bytes = dictionary.ToJson();
    SimpleEncrypt(bytes);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(dir / kMain, bytes));

    const std::string dumpPath = (dir / "d.json").string();
    ASSERT_EQ(RunGame(dir, R"([{"wait": 0.5}, {"dump": ")" + dumpPath + R"("}, {"quit": true}])"), 0)
        << dir.Read("game.log").value_or("");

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

TEST(GameBinaryTest, AFirstStartShowsANewRecordAndWritesNoFile) {
    ScopedDataDir dir;
    const std::string dumpPath = (dir / "d.json").string();
    ASSERT_EQ(RunGame(dir, R"([{"wait": 0.1}, {"dump": ")" + dumpPath + R"("}, {"quit": true}])"), 0)
        << dir.Read("game.log").value_or("");
    const auto dump = nlohmann::ordered_json::parse(dir.Read("d.json").value_or("{}"));
    EXPECT_EQ(dump["save"].dump(), GameDataSaveToJsonText(GameDataSave{}));
    EXPECT_FALSE(std::filesystem::exists(dir / kMain));
}

}  // namespace
}  // namespace tikkel
