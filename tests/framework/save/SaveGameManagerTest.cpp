/*
 * Runs SaveGameManager against real files in a temporary folder, with FakeSaveData as the
 * provider. A test saves through the provider, damages, moves or removes the files, then calls
 * Restart and looks at which texts the new provider was handed. The manager is one object shared
 * by the whole process, so the fixture registers its provider before each test and empties the
 * manager after it. Files are compared as raw bytes, or as JSON once Unscrambled has undone the
 * XOR.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/save/SaveGameManager.h"
#include "framework/save/SimpleEncrypt.h"
#include "tests/framework/save/FakeSaveData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

using test::FakeSaveData;
using test::LogCapture;
using test::ScopedDataDir;

const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;
const std::string kBackup = "_" + kMain;

// XOR is its own inverse, so the call that scrambles also restores. The argument is a copy, and
// the caller's bytes stay as they were.
std::string Unscrambled(std::string bytes) {
    SimpleEncrypt(bytes);
    return bytes;
}

class SaveGameManagerTest : public ::testing::Test {
protected:
    void SetUp() override { provider.RegisterSaveData(); }
    // The manager outlives the fixture and holds bare pointers to its providers, so they must be
    // dropped before the members below are destroyed.
    void TearDown() override { manager.DeleteAll(); }

    // A fresh start of the game: a new provider asks for its data.
    FakeSaveData& Restart() {
        manager.UnregisterData(&provider);
        reloaded = std::make_unique<FakeSaveData>();
        // On a second Restart the manager still has the provider that was just replaced and freed.
        // Registering the new one under the same key takes its place, and this has to happen
        // before Load calls it.
        reloaded->RegisterSaveData();
        manager.Load(true, true, true);
        return *reloaded;
    }
    void WriteRaw(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(dir / name, bytes));
    }

    // Members are built in this order and destroyed in reverse, so the folder and its device
    // identifier are there before the providers and outlast them.
    ScopedDataDir dir;
    LogCapture log;
    SaveGameManager& manager = SaveGameManager::I();
    FakeSaveData provider;
    std::unique_ptr<FakeSaveData> reloaded;
};

TEST_F(SaveGameManagerTest, FirstStartGivesAnEmptyTextAndWritesNothingUntilAChange) {
    manager.Load(true, true, true);
    EXPECT_EQ(provider.received, std::vector<std::string>{""});
    EXPECT_EQ(provider.loadedNotices, 1);
    // The provider's changed flag is still false, so this call has nothing to write.
    manager.Save(true, true, true);
    EXPECT_FALSE(std::filesystem::exists(dir / kMain));
}

TEST_F(SaveGameManagerTest, TheFileIsTheScrambledDictionaryOfEveryProviderInRegistrationOrder) {
    FakeSaveData second;
    // The quote inside the value is escaped once here and again when the text becomes a string in
    // the file, hence the three backslashes expected below.
    second.text = R"({"b":"x\"y"})";
    manager.RegisterMandatoryData("Second", &second);
    manager.RegisterMandatoryData("Fake", &provider);  // replacing keeps the first place
    // Only the first provider has changed, yet the file holds both, since one file carries the
    // whole dictionary.
    provider.SaveText(R"({"a":1})");
    EXPECT_FALSE(provider.changed);
    EXPECT_FALSE(second.changed);

    const auto raw = dir.Read(kMain);
    ASSERT_TRUE(raw);
    EXPECT_EQ(Unscrambled(*raw),
              R"({"_keys":["Fake","Second"],"_values":["{\"a\":1}","{\"b\":\"x\\\"y\"}"]})");
    EXPECT_NE(raw->substr(0, 8), "{\"_keys\"");
    EXPECT_FALSE(std::filesystem::exists(dir / SaveGameManager::OPTIONAL_SAVE_NAME));
    // This provider is a local of the test and would be gone by the time TearDown runs, so it has
    // to leave the manager here.
    manager.UnregisterData(&second);
}

TEST_F(SaveGameManagerTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    provider.SaveText(R"({"n":1})");
    const auto first = dir.Read(kMain);
    provider.SaveText(R"({"n":2})");
    EXPECT_EQ(dir.Read(kBackup), first);
    EXPECT_EQ(Unscrambled(*dir.Read(kMain)), R"({"_keys":["Fake"],"_values":["{\"n\":2}"]})");

    // With the main file gone, only the backup can answer, and it holds the save before the last:
    // n is 1, not 2.
    std::filesystem::remove(dir / kMain);
    EXPECT_EQ(Restart().received, std::vector<std::string>{R"({"n":1})"});
}

TEST_F(SaveGameManagerTest, AnUnreadableMainFileFallsBackToTheBackupAndIsKeptAside) {
    provider.SaveText(R"({"n":1})");
    provider.SaveText(R"({"n":2})");
    const std::string good = *dir.Read(kMain);

    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case breaks a different stage of reading: the raw bytes, the outer JSON, the match
    // between the key and value counts, or the JSON text inside a value.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"one byte flipped in the structure",
         [&] {
             std::string b = good;
             // A flip in the scrambled bytes is the same flip in the plain text. Byte 1 is the
             // quote before _keys, and 0x22 ^ 0x55 gives 0x77, 'w', so the text starts with
             // {w_keys and is no longer JSON.
             b[1] ^= 0x55;
             return b;
         }()},
        {"not a dictionary",
         [] {
             std::string b = R"({"_keys":["Fake"],"_values":[]})";
             SimpleEncrypt(b);
             return b;
         }()},
        {"value not a record",
         [] {
             std::string b = R"({"_keys":["Fake"],"_values":["{\"n\":"]})";
             SimpleEncrypt(b);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw(kMain, c.bytes);
        // Without this the file of the next case would be put aside under a numbered name, and the
        // comparison below would read the bytes of the case before.
        std::filesystem::remove(dir / (kMain + ".unreadable"));
        EXPECT_EQ(Restart().received, std::vector<std::string>{R"({"n":1})"});
        EXPECT_FALSE(std::filesystem::exists(dir / kMain));
        EXPECT_EQ(dir.Read(kMain + ".unreadable"), c.bytes);
    }
}

TEST_F(SaveGameManagerTest, WhenNothingReadsThePlayerStartsFreshAndTheFilesSurvive) {
    provider.SaveText(R"({"n":1})");
    provider.SaveText(R"({"n":2})");
    const auto main = dir.Read(kMain);
    const auto backup = dir.Read(kBackup);

    // Copied from another machine: the key does not match.
    ScopedDataDir::SetDeviceId("some-other-device");
    FakeSaveData& fresh = Restart();
    EXPECT_EQ(fresh.received, std::vector<std::string>{""});
    EXPECT_TRUE(log.ContainsText("could not be read"));

    // Two saves are needed: the first writes the main name and the second also fills the backup
    // name, so either old file would be overwritten if it had not been put aside.
    fresh.SaveText(R"({"n":9})");
    fresh.SaveText(R"({"n":10})");
    EXPECT_EQ(dir.Read(kMain + ".unreadable"), main);
    EXPECT_EQ(dir.Read(kBackup + ".unreadable"), backup);

    // Back on the first machine, the old save can be put back and read.
    ScopedDataDir::SetDeviceId("test-device-0123456789");
    std::filesystem::rename(dir / (kMain + ".unreadable"), dir / kMain);
    // The backup now belongs to the fresh game. Removing it means that n = 2 can come only from
    // the file put back.
    std::filesystem::remove(dir / kBackup);
    EXPECT_EQ(Restart().received, std::vector<std::string>{R"({"n":2})"});
}

TEST_F(SaveGameManagerTest, AKeptAsideFileIsNeverOverwrittenByALaterOne) {
    WriteRaw(kMain, "garbage one");
    Restart();
    WriteRaw(kMain, "garbage two");
    Restart();
    EXPECT_EQ(dir.Read(kMain + ".unreadable"), "garbage one");
    EXPECT_EQ(dir.Read(kMain + ".unreadable-2"), "garbage two");
}

TEST_F(SaveGameManagerTest, StoredKeysWithoutProviderAreIgnoredAndMissingKeysGiveEmptyText) {
    // The file itself is well formed, with two keys and two values. The null stands under the
    // provider's own key and reaches it as empty text.
    std::string bytes = R"({"_keys":["Other","Fake"],"_values":["{}",null]})";
    SimpleEncrypt(bytes);
    WriteRaw(kMain, bytes);
    EXPECT_EQ(Restart().received, std::vector<std::string>{""});
}

TEST_F(SaveGameManagerTest, DeletingRemovesBothFilesAndEveryProvider) {
    provider.SaveText(R"({"n":1})");
    provider.SaveText(R"({"n":2})");
    EXPECT_TRUE(manager.DeleteSave(kMain));
    EXPECT_FALSE(std::filesystem::exists(dir / kMain));
    EXPECT_FALSE(std::filesystem::exists(dir / kBackup));
    EXPECT_TRUE(manager.DeleteSave(kMain));  // nothing there is fine

    manager.DeleteAll();
    EXPECT_TRUE(manager.mMandatory.empty());
    // The provider still marks itself changed and asks for a save, but it is no longer registered,
    // so no file appears.
    provider.SaveText(R"({"n":3})");
    EXPECT_FALSE(std::filesystem::exists(dir / kMain));
}

TEST_F(SaveGameManagerTest, AFailedWriteIsLoggedAndThePreviousSaveStaysReadable) {
    provider.SaveText(R"({"n":1})");
    // The folder's place is taken by a file, so no write can happen there (even for root).
    const std::filesystem::path moved = dir.path().string() + ".moved";
    std::filesystem::rename(dir.path(), moved);
    std::ofstream(dir.path()) << "not a folder";
    provider.SaveText(R"({"n":2})");
    EXPECT_TRUE(log.ContainsText("Cannot write save file"));
    std::filesystem::remove(dir.path());
    // The real folder must be back before Restart reads from it.
    std::filesystem::rename(moved, dir.path());
    EXPECT_EQ(Restart().received, std::vector<std::string>{R"({"n":1})"});
}

TEST_F(SaveGameManagerTest, AFileTheProviderRefusesIsKeptAsideAndTheBackupIsHandedOut) {
    provider.SaveText(R"({"n":1})");
    // The refused text is valid JSON, so it passes the checks of the file and fails only when
    // SetData returns false. The provider therefore sees two texts, the refused one first.
    provider.SaveText(provider.refused);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Restart().received, (std::vector<std::string>{provider.refused, R"({"n":1})"}));
    EXPECT_TRUE(std::filesystem::exists(dir / (kMain + ".unreadable")));
    EXPECT_TRUE(log.ContainsText("could not be read; it was kept as"));

    // Nothing usable at all: the provider starts fresh.
    manager.UnregisterData(reloaded.get());
    // The refused main file has already been put aside, so with the backup gone the next save has
    // no earlier one to keep. The refused text is then all there is to read.
    std::filesystem::remove(dir / kBackup);
    provider.RegisterSaveData();
    provider.SaveText(provider.refused);
    EXPECT_EQ(Restart().received, (std::vector<std::string>{provider.refused, ""}));
}

}  // namespace
}  // namespace tikkel
