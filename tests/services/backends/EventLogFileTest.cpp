#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/system/FileSystem.h"
#include "services/backends/EventLogFile.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// The analytics files once grew without bound over a player's months of play.
TEST(EventLogFileTest, TheFileNeverGrowsPastItsLimitAndKeepsThePreviousOneBeside) {
    test::ScopedDataDir dir;
    constexpr std::uintmax_t kLimit = 100;
    const std::string line(19, 'e');  // 20 bytes with its line break
    {
        EventLogFile log(dir / "events.jsonl", kLimit);
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(log.Append(line + (i == 11 ? "!" : "")));
        EXPECT_LE(std::filesystem::file_size(log.path()), kLimit);
        EXPECT_EQ(std::filesystem::file_size(log.previousPath()), kLimit);
        EXPECT_EQ(FileSystem::ReadFile(log.path())->substr(20), line + "!\n") << "the newest line is kept";
    }
    // A restart goes on from the size already on disk.
    EventLogFile again(dir / "events.jsonl", kLimit);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(again.Append(line));
    EXPECT_LE(std::filesystem::file_size(again.path()), kLimit);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace tikkel
