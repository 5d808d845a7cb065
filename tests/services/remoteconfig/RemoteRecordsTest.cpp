/*
 * Checks the reading and writing of remote records against three sources of text: hand-picked ones
 * with a known result, the writer's own output, and the files of a JSON parser test suite.
 * ParseRemoteRecord writes into a record that already holds values, so the tests look at what the
 * record holds afterwards as well as at the returned result. The suite is looked up in a shared
 * test data folder, and its test is skipped when nothing is found there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/remoteconfig/RemoteRecords.h"
#include "services/remoteconfig/RemoteValues.h"

namespace tikkel {
namespace {

// These values differ from those in the texts below, so a stray write shows: if the parser stored
// members as it went, the 200 would become 5 before the bad CoinWinMode is met.
GameRemote Sample() {
    GameRemote record;
    record.CoinGetInReward = 200;
    record.CoinWinMode = {100, 120};
    record.useAdsIngame = true;
    return record;
}

struct ParseCase {
    const char* text;
    bool accepted;
    int32_t coinGetInReward;  // after the parse
    std::vector<int32_t> coinWinMode;
};

TEST(RemoteRecordsTest, ARecordTextReplacesOnlyTheMembersItNamesOrNothingAtAll) {
    // Numbers with a fraction are cut, 7.9 to 7, while 4294967296 (2^32) and -1e300 do not fit an
    // int32_t and are refused. Unknown members are passed over.
    const ParseCase cases[] = {
        {R"({"CoinGetInReward": 999})", true, 999, {100, 120}},
        {R"({"CoinWinMode": [1, 2, 3], "Unknown": {"x": 1}})", true, 200, {1, 2, 3}},
        {R"({"CoinGetInReward": 7.9})", true, 7, {100, 120}},
        {R"({})", true, 200, {100, 120}},
        {R"({"CoinGetInReward": 5, "CoinWinMode": "many"})", false, 200, {100, 120}},
        {R"({"CoinGetInReward": "5"})", false, 200, {100, 120}},
        {R"({"CoinGetInReward": 4294967296})", false, 200, {100, 120}},
        {R"({"CoinGetInReward": -1e300})", false, 200, {100, 120}},
        {R"({"CoinWinMode": [1, null]})", false, 200, {100, 120}},
        {R"({"useAdsIngame": 0})", false, 200, {100, 120}},
        {R"([{"CoinGetInReward": 1}])", false, 200, {100, 120}},
        {R"({"CoinGetInReward": 1)", false, 200, {100, 120}},
        {"", false, 200, {100, 120}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        GameRemote record = Sample();
        std::string error;
        EXPECT_EQ(ParseRemoteRecord(c.text, record, error), c.accepted);
        // The message goes with the result: empty on success, filled on a refusal.
        EXPECT_EQ(error.empty(), c.accepted);
        EXPECT_EQ(record.CoinGetInReward, c.coinGetInReward);
        EXPECT_EQ(record.CoinWinMode, c.coinWinMode);
        EXPECT_TRUE(record.useAdsIngame);
    }
}

TEST(RemoteRecordsTest, ARecordWrittenAsJsonReadsBackTheSame) {
    SpinConfig spin;
    spin.TimeResetSpin = 4;
    spin.ListPercentageSpin = {12.5f, 0.25f};
    spin.ListValueSpin = {100, 2};
    SpinConfig read;
    std::string error;
    ASSERT_TRUE(ParseRemoteRecord(RemoteRecordToJson(spin), read, error)) << error;
    // Comparing the JSON covers every member the writer puts out. 12.5 and 0.25 are exact in
    // binary, so the list needs no tolerance.
    EXPECT_EQ(RemoteRecordToJson(read), RemoteRecordToJson(spin));
    EXPECT_EQ(read.ListPercentageSpin, spin.ListPercentageSpin);
}

std::vector<std::filesystem::path> JsonSuiteFiles() {
    const std::filesystem::path dir =
        std::filesystem::path(TIKKEL_SHARED_TESTDATA_DIR) / "jsontestsuite/test_parsing";
    std::vector<std::filesystem::path> files;
    // directory_iterator throws on a missing folder; this way the list just stays empty.
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
    return files;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// No file of the parser test suite is a record of ours, so none may change a record or crash.
TEST(RemoteRecordsTest, NoFileOfTheJsonTestSuiteChangesARecordOrCrashes) {
    const auto files = JsonSuiteFiles();
    if (files.empty()) GTEST_SKIP() << "jsontestsuite not found under " << TIKKEL_SHARED_TESTDATA_DIR;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string text = ReadBytes(file);
        std::string error;
// The parse result is ignored on purpose: a text may be accepted, as {} is, so long as the record
// writes out the same before and after.
#define TIKKEL_CHECK_RECORD(Type, field)                       \
    {                                                          \
        Type record{};                                         \
        const std::string before = RemoteRecordToJson(record); \
        ParseRemoteRecord(text, record, error);                \
        EXPECT_EQ(RemoteRecordToJson(record), before);         \
    }
        TIKKEL_REMOTE_RECORDS(TIKKEL_CHECK_RECORD)
#undef TIKKEL_CHECK_RECORD
        RemoteValues values;
        // Nothing is compared here; this call only has to return.
        ParseRemoteValues(text, values, error);
    }
}

}  // namespace
}  // namespace tikkel
