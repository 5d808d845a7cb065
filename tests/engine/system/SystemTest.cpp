/*
 * Runs the engine's system services against real files, environment variables and a second
 * process. The tests that store data share a fixture which points the data directory at a scratch
 * folder and reloads the preferences, since both are static state that outlives a single test. The
 * identity test changes process-wide settings as well and puts them back itself. Formatting is
 * checked from a plain table.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/system/AppIdentity.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"

namespace tikkel {
namespace {

class TempDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("tikkel-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an earlier run that was cut short may have left a folder of
        // this name. It is only removed here, not created again.
        std::filesystem::remove_all(dir);
        FileSystem::SetDataDirectory(dir);
        // Drops the values loaded from the previous directory. Without it they would show up in
        // this test.
        Preferences::Reload();
    }
    void TearDown() override {
        // The directory setting and the loaded preferences are static, so both are reset before
        // the folder is deleted.
        FileSystem::SetDataDirectory({});
        Preferences::Reload();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

using PreferencesTest = TempDataDir;

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    Preferences::SetInt("WinCount", 3);
    Preferences::SetFloat("Volume", 0.25f);
    Preferences::SetString("StartVersion", "1.4.2 任务");
    Preferences::Reload();  // as a new process would
    EXPECT_EQ(Preferences::GetInt("WinCount"), 3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("StartVersion"), "1.4.2 任务");
    Preferences::DeleteKey("WinCount");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("WinCount"));
    EXPECT_EQ(Preferences::GetInt("WinCount", -1), -1);
}

TEST_F(PreferencesTest, WrongTypeOrUnreadableFileGivesDefaults) {
    Preferences::SetString("IsRated", "yes");
    // The stored value is a string, so reading it as an integer gives the caller's default, 7.
    EXPECT_EQ(Preferences::GetInt("IsRated", 7), 7);
    FileSystem::WriteFileAtomic(dir / "preferences.json", "{not json");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("IsRated", "none"), "none");
    // Nested past any sane depth: once kept, and written back by a recursive dump that overflowed.
    FileSystem::WriteFileAtomic(dir / "preferences.json",
                                "{\"IsRated\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    Preferences::Reload();
    // The file as a whole is refused, so the key in it does not exist either.
    EXPECT_FALSE(Preferences::HasKey("IsRated"));
    Preferences::SetInt("Fresh", 2);
    EXPECT_EQ(Preferences::GetInt("Fresh"), 2);
    Preferences::SetInt("Fresh", 1);  // the store still works and rewrites a clean file
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Fresh"), 1);
}

using FileSystemTest = TempDataDir;

TEST_F(FileSystemTest, AtomicWriteReplacesWholeFilesAndLeavesNoTemporary) {
    // The "nested" folder does not exist yet, so the write has to create it.
    const auto file = dir / "nested" / "save.dat";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "first version"));
    // Shorter than the first text, so any remainder of the old content would show in the
    // comparison.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "v2"));
    EXPECT_EQ(FileSystem::ReadFile(file), "v2");
    // Counts the entries of the folder. Exactly one means that no temporary file stayed beside the
    // save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_FALSE(FileSystem::ReadFile(dir / "absent").has_value());
}

TEST_F(FileSystemTest, AFileLargerThanAnythingTheGameReadsIsRefusedUnread) {
    // This device never reports an end, so reading has to stop at the limit by itself.
    EXPECT_FALSE(FileSystem::ReadFile("/dev/zero")) << "an endless file must not fill the memory";
    const auto big = dir / "big.json";
    std::filesystem::create_directories(dir);
    std::ofstream{big};
    // Resizing extends the file without writing its bytes. One byte over the limit is refused, and
    // exactly the limit is still read in full.
    std::filesystem::resize_file(big, FileSystem::kMaxReadBytes + 1);
    EXPECT_FALSE(FileSystem::ReadFile(big));
    std::filesystem::resize_file(big, FileSystem::kMaxReadBytes);
    EXPECT_EQ(FileSystem::ReadFile(big).value_or("").size(), FileSystem::kMaxReadBytes);
}

// Two writers of one file once shared one temporary name, so one renamed (or truncated) the other's.
TEST_F(FileSystemTest, TwoWritersOfOneFileNeverShareATemporary) {
    const auto file = dir / "save.dat";
    // The two texts differ in both letter and length, so a mixed or cut file equals neither.
    const std::string mine(4000, 'a');
    const std::string theirs(3000, 'b');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips the fixture's TearDown and the exit handlers.
    // Returning normally would delete the folder while the parent still uses it.
    if (child == 0) {
        bool ok = true;
        // The write stands before `&& ok`, so it still happens after an earlier failure and the
        // loop keeps up its pressure on the file.
        for (int i = 0; i < 300; ++i) ok = FileSystem::WriteFileAtomic(file, theirs) && ok;
        ::_exit(ok ? 0 : 1);
    }
    bool ok = true;
    for (int i = 0; i < 300; ++i) {
        ok = FileSystem::WriteFileAtomic(file, mine) && ok;
        const auto now = FileSystem::ReadFile(file);
        ok = ok && now && (*now == mine || *now == theirs);
    }
    // Waiting for the child also ensures that it has finished writing before TearDown removes the
    // folder.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(ok) << "a write failed or a whole file was mixed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
}

TEST_F(FileSystemTest, TheGameHoldingTheFolderClearsWhatACrashLeftAndASecondCannotTakeIt) {
    // SetUp leaves the folder absent, and an ofstream does not create one.
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "save.dat") << "kept";
    std::ofstream(dir / "save.dat.tmp.4242.0") << "half a save";
    {
        const DataFolderLock first(dir);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        EXPECT_FALSE(std::filesystem::exists(dir / "save.dat.tmp.4242.0"));
        EXPECT_EQ(FileSystem::ReadFile(dir / "save.dat"), "kept");
        // This lock is taken in the same process, so a lock that only kept other processes out
        // would fail here.
        const DataFolderLock second(dir);
        EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
        EXPECT_NE(second.problem().find("another copy"), std::string::npos);
    }
    // The first lock ended with the block above, so the folder can be taken again.
    EXPECT_EQ(DataFolderLock(dir).state(), DataFolderLock::State::Held) << "let go when the game ends";
}

TEST(DeviceInfoTest, OverrideAndStableDerivedIdentifier) {
    ::setenv("TIKKEL_DEVICE_ID", "device-under-test", 1);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "device-under-test");
    ::unsetenv("TIKKEL_DEVICE_ID");
    // With the variable gone the identifier is derived: 40 lowercase hexadecimal digits, the same
    // when asked again.
    const std::string id = DeviceInfo::UniqueIdentifier();
    EXPECT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
}

// The engine names no game: the data folder and the overriding variables come from the app's identity.
TEST(AppIdentityTest, TheDataFolderAndTheOverridesFollowTheAppsName) {
    // The identity is shared by the whole process, so a copy is kept to put back at the end.
    const AppIdentity game = AppIdentity::Get();
    const auto xdg =
        std::filesystem::temp_directory_path() / ("tikkel-identity-" + std::to_string(::getpid()));
    // Put back as they were when the test ends.
    const auto keep = [](const char* name) {
        // Copied into a string because the pointer from getenv may not survive a later setenv. An
        // empty optional records that the variable was not set, so that restore unsets it.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto keptDataDir = keep("TIKKEL_DATA_DIR"), keptXdg = keep("XDG_DATA_HOME");
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    ::unsetenv("TIKKEL_DATA_DIR");
    // With no overriding variable set, the folder is XDG_DATA_HOME followed by the identity's
    // dataFolder.
    AppIdentity::Set({.title = "Other", .dataFolder = "other-game", .environmentPrefix = "OTHER"});
    EXPECT_EQ(FileSystem::DataDirectory(), xdg / "other-game");
    ::setenv("TIKKEL_DATA_DIR", "/nowhere", 1);
    ::setenv("OTHER_DATA_DIR", (xdg / "chosen").c_str(), 1);
    ::setenv("OTHER_DEVICE_ID", "other-device", 1);
    // Both variables are set now, and the prefix OTHER decides which one counts. These checks are
    // EXPECT, so a failure still reaches the restoring lines below.
    EXPECT_EQ(FileSystem::DataDirectory(), xdg / "chosen") << "its own variable, not another game's";
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "other-device");
    ::unsetenv("OTHER_DATA_DIR");
    ::unsetenv("OTHER_DEVICE_ID");
    AppIdentity::Set(game);
    restore("TIKKEL_DATA_DIR", keptDataDir);
    restore("XDG_DATA_HOME", keptXdg);
    std::filesystem::remove_all(xdg);
}

TEST(FormatTest, PositionalPlaceholders) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // "00" pads to at least two digits, so 5 gives "05" and 125 stays whole, while "0.0" rounds
    // 2.46 to 2.5. A placeholder without an argument stays as written, doubled braces give single
    // ones, and an unclosed brace is plain text.
    const Case cases[] = {
        {"Tag Orvane log ready", Format("Tag Orvane log {0}", "ready")},
        {"b a b", Format("{1} {0} {1}", "a", "b")},
        {"05:09", Format("{0:00}:{1:00}", 5, 9)},
        {"125:00", Format("{0:00}:{1:00}", 125, 0)},
        {"2.5", Format("{0:0.0}", 2.46)},
        {"{2} stays", Format("{2} stays", 1)},
        {"{0}", Format("{{0}}", 1)},
        {"open {", Format("open {", 1)},
        {"True", Format("{0}", true)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
}  // namespace tikkel
