/*
 * Starts the remote config service again and again against a loopback server and checks which
 * values the game ends up with: fetched, cached or built in. StartAndApply creates the component
 * and runs frames until the records are applied; Restart takes it down but leaves the data folder,
 * so a cached answer reaches the next start. Environment variables set the address and the offline
 * state. Most checks turn the live records and the defaults into JSON and compare them whole, so
 * no single record can slip through.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/SdkBootstrap.h"
#include "tests/services/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

using nlohmann::json;

// The keys of the eleven built-in records. One test expects exactly this set among the defaults,
// so a record added there has to be added here.
const char* const kKeys[] = {"GameRemote",     "SpinConfig",          "IAPConfig",        "DailyRewardConfig",
                             "SkinConfig",     "SpecialOfferConfig",  "SelectModeConfig", "DataConfig",
                             "GamePlayConfig", "BoosterNormalConfig", "ModeRunTopDown"};

class RemoteConfigTest : public ::testing::Test {
protected:
    // Also called by hand between the cases of a test to put the address and the offline state
    // back, so it must stay repeatable.
    void SetUp() override {
        SdkBootstrap::Reset();
        ::setenv("TIKKEL_REMOTE_CONFIG_URL", server.url().c_str(), 1);
        ::unsetenv("TIKKEL_OFFLINE");
    }
    void TearDown() override {
        ::unsetenv("TIKKEL_REMOTE_CONFIG_URL");
        ::unsetenv("TIKKEL_OFFLINE");
        // These lists are static and their listeners capture local variables of a test, so none
        // may stay for the next one.
        RemoteConfig::OnSetDefault.clear();
        RemoteConfig::OnSetDataCompleted.clear();
        SdkBootstrap::Reset();
    }

    // Starts the service and runs frames until the records are applied (or a few seconds pass).
    RemoteConfig& StartAndApply() {
        config = CreateGameObject("RemoteConfig")->AddComponent<RemoteConfig>();
        // Measured on the steady clock because the answer comes over a real socket; the short
        // sleep in each round leaves the fetch time to finish.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!config->IsRemoteDataApplied && std::chrono::steady_clock::now() < giveUp) {
            engine.StepHeadless();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(config->IsRemoteDataApplied);
        return *config;
    }
    // Call it only after StartAndApply. The reference that call returned must not be used
    // afterwards, because its component is destroyed here.
    void Restart() {
        Destroy(&config->gameObject());
        engine.StepHeadless();
        SdkBootstrap::Reset();
    }
    static std::string Text(const json& j) { return j.dump(); }
    // Every live record as it would be sent, to compare with the defaults.
    static json LiveRecords(const RemoteConfig& c) {
        json all;
// Read gives the live copy if there is one and the default otherwise. The result goes through text
// and back, so records are compared by content, not by layout.
#define TIKKEL_LIVE(Type, field) \
    all[#Type] = json::parse(RemoteRecordToJson(RemoteConfig::Read(c.field, c.field##DF)));
        TIKKEL_REMOTE_RECORDS(TIKKEL_LIVE)
#undef TIKKEL_LIVE
        return all;
    }
    static json DefaultRecords(const RemoteConfig& c) {
        json all;
// Walks the same list with the same keys as above, so each record meets its own default in the
// comparison.
#define TIKKEL_DF(Type, field) all[#Type] = json::parse(RemoteRecordToJson(c.field##DF));
        TIKKEL_REMOTE_RECORDS(TIKKEL_DF)
#undef TIKKEL_DF
        return all;
    }

    // These three are declared before the engine, so they are destroyed after it and outlast what
    // still runs in it.
    test::ScopedDataDir dir;
    test::LogCapture log;
    test::LoopbackServer server;
    Engine engine;
    RemoteConfig* config = nullptr;
};

// The server offers 999, but no frame is run, so readers must still get the built-in 200.
TEST_F(RemoteConfigTest, ReadersSeeTheBuiltInDefaultsBeforeTheFetchEnds) {
    server.Serve(Text({{"GameRemote", R"({"CoinGetInReward": 999})"}}));
    RemoteConfig* made = CreateGameObject("RemoteConfig")->AddComponent<RemoteConfig>();
    EXPECT_FALSE(made->IsRemoteFetchCompleted);
    EXPECT_EQ(made->gameRemoteDF.CoinGetInReward, 200) << "from assets/remote/RemoteDefaults.json";
    EXPECT_EQ(RemoteConfig::Read(made->gameRemote, made->gameRemoteDF).CoinGetInReward, 200);
    EXPECT_GE(made->dataConfigDF.ListNamePlayer.size(), 20u);
}

// One way to make a fetch fail. The arrange step runs after the working address is set and before
// the service starts.
struct FailedFetch {
    const char* name;
    std::function<void(test::LoopbackServer&)> arrange;
};

TEST_F(RemoteConfigTest, AFailedFetchLeavesEveryRecordOnItsDefaultAndIsLogged) {
    // The first two cases fail through the environment alone. The array is valid JSON of the wrong
    // kind, and the deep nesting would exhaust the stack of a parser that recurses without a
    // limit.
    const FailedFetch cases[] = {
        {"no address", [](auto&) { ::setenv("TIKKEL_REMOTE_CONFIG_URL", "", 1); }},
        {"offline", [](auto&) { ::setenv("TIKKEL_OFFLINE", "1", 1); }},
        {"error status", [](auto& s) { s.Serve(R"({"GameRemote": {"CoinGetInReward": 1}})", 500); }},
        {"nobody listening",
         [](auto&) { ::setenv("TIKKEL_REMOTE_CONFIG_URL", "http://127.0.0.1:1/config", 1); }},
        {"not an object", [](auto& s) { s.Serve(R"(["GameRemote"])"); }},
        {"nested 100 000 deep",
         [](auto& s) {
             s.Serve(R"({"GameRemote":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
         }},
    };
    for (const FailedFetch& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(server);
        // Cleared so that the messages checked below come from this case and not from an earlier
        // one.
        log.messages.clear();
        RemoteConfig& applied = StartAndApply();
        // Completed means that the fetch has ended, not that it succeeded.
        EXPECT_TRUE(applied.IsRemoteFetchCompleted);
        EXPECT_EQ(LiveRecords(applied), DefaultRecords(applied));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Tag Orvane log Fetch encountered an error."));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Tag Orvane log Fetch failed for unknown reason"));
        Restart();
        // Undoes the address or offline state this case has set; otherwise the next one would fail
        // for the wrong reason.
        SetUp();
    }
}

TEST_F(RemoteConfigTest, FetchedRecordsReplaceTheLiveCopiesAndTheListenersHearOfIt) {
    // Mixes the forms a record can take: text with carriage returns, a nested object, text cut off
    // in the middle, a value of the wrong type, and a key that belongs to no record.
    server.Serve(Text({{"GameRemote", "{\r\n\"CoinGetInReward\": 999\r\n}"},
                       {"SpinConfig", {{"TimeResetSpin", 9}}},
                       {"SkinConfig", "{\"ListTotalSkin\": [1, 2,"},
                       {"SelectModeConfig", R"({"DiamondUnlockNight": "free"})"},
                       {"DataConfig", R"({"ListNamePlayer": "Ann;Bo"})"},
                       {"api_infor", R"({"enabled": true})"}}));
    std::vector<std::string> defaultKeys;
    int completed = 0;
    // The listener gets the defaults by reference and may add to them. The keys are collected
    // before it adds its own, so they hold the built-in records only.
    RemoteConfig::OnSetDefault.push_back([&](RemoteConfig::Defaults& defaults) {
        for (const auto& [key, text] : defaults) defaultKeys.push_back(key);
        defaults["moregameInfor"] = "[]";
    });
    RemoteConfig::OnSetDataCompleted.push_back([&] { ++completed; });

    RemoteConfig& applied = StartAndApply();
    EXPECT_EQ(std::set<std::string>(defaultKeys.begin(), defaultKeys.end()),
              std::set<std::string>(std::begin(kKeys), std::end(kKeys)));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.ContainsText("Tag Orvane log Remote data loaded and ready (last fetch time "));

    // Line ends repaired; members the remote record leaves out keep the default's values.
    EXPECT_EQ(applied.gameRemote->CoinGetInReward, 999);
    EXPECT_EQ(applied.gameRemote->CoinWinMode, applied.gameRemoteDF.CoinWinMode);
    // This record was sent as an object and not as text; both forms are accepted.
    EXPECT_EQ(applied.spinConfig->TimeResetSpin, 9);
    EXPECT_EQ(applied.spinConfig->ListValueSpin, applied.spinConfigDF.ListValueSpin);
    EXPECT_EQ(applied.dataConfig->ListNamePlayer, "Ann;Bo");
    // A broken record keeps its default; the others still apply.
    EXPECT_EQ(RemoteRecordToJson(*applied.skinConfig), RemoteRecordToJson(applied.skinConfigDF));
    EXPECT_EQ(RemoteRecordToJson(*applied.selectModeConfig), RemoteRecordToJson(applied.selectModeConfigDF));
    // Keys of other services are read straight from the service, remote first, then the defaults.
    EXPECT_EQ(applied.Service().GetValue("api_infor"), R"({"enabled": true})");
    // The server never sent this key, so the value can only come from the default the listener
    // added.
    EXPECT_EQ(applied.Service().GetValue("moregameInfor"), "[]");
}

// Both starts share one data folder: the first leaves its answer there, and the second, refused
// with a 503, takes 42 from it while still logging the failed fetch.
TEST_F(RemoteConfigTest, TheLastGoodAnswerServesWhenTheNextFetchFails) {
    server.Serve(Text({{"BoosterNormalConfig", R"({"MoreTimeBooster": 42})"}}));
    EXPECT_EQ(StartAndApply().boosterNormalConfig->MoreTimeBooster, 42);
    Restart();

    server.Serve("", 503);
    RemoteConfig& offline = StartAndApply();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tag Orvane log Fetch failed for unknown reason"));
    EXPECT_EQ(offline.boosterNormalConfig->MoreTimeBooster, 42);
}

// A bad answer kept from an older build must not be read again at every start.
TEST_F(RemoteConfigTest, ACachedAnswerThatCannotBeUsedIsMovedAsideAndTheDefaultsServe) {
    // Nested too deep, cut off, and valid JSON that is not an object.
    const std::string cached[] = {
        R"({"GameRemote":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
        "{\"BoosterNormalConfig\": ",
        "[1, 2]",
    };
    for (const std::string& text : cached) {
        // The first text is over 200,000 characters long, so only its beginning goes into the
        // trace.
        SCOPED_TRACE(text.substr(0, 30));
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the service starts.
        std::ofstream(dir / RemoteConfigService::kCacheFile) << text;
        ::setenv("TIKKEL_OFFLINE", "1", 1);
        RemoteConfig& applied = StartAndApply();
        EXPECT_EQ(LiveRecords(applied), DefaultRecords(applied));
        // The file is moved and not deleted: the next start cannot read it again, yet its content
        // is kept.
        EXPECT_FALSE(std::filesystem::exists(dir / RemoteConfigService::kCacheFile));
        EXPECT_TRUE(
            std::filesystem::exists(dir / (std::string(RemoteConfigService::kCacheFile) + ".unreadable")));
        EXPECT_TRUE(log.ContainsText("the defaults are used and the file was kept as"));
        Restart();
        // Removed so that the next case has to produce this file itself.
        std::filesystem::remove(dir / (std::string(RemoteConfigService::kCacheFile) + ".unreadable"));
    }
}

// Emptiness is judged before the carriage returns go: "" becomes none, while "\r" becomes an empty
// string that is still a value.
TEST(RemoteConfigCorrectStringTest, EmptyIsNoneAndCarriageReturnsGo) {
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {std::nullopt, std::nullopt}, {"", std::nullopt}, {"{\r\n}\r\n", "{\n}\n"}, {"\r", ""},
        {"a\rb\r\r", "ab"},           {"plain", "plain"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RemoteConfig::CorrectString(in), out) << in.value_or("<none>");
}

// Opened as binary so that line ends and invalid bytes reach the service unchanged.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each file of the parser test suite, as the value of every key and as the whole answer.
TEST_F(RemoteConfigTest, AnyFileOfTheJsonTestSuiteLeavesTheGameOnItsDefaults) {
    const std::filesystem::path suite =
        std::filesystem::path(TIKKEL_SHARED_TESTDATA_DIR) / "jsontestsuite/test_parsing";
    // The suite is shared test data that may not be present; the test is then skipped and does not
    // fail.
    if (!std::filesystem::is_directory(suite)) GTEST_SKIP() << "jsontestsuite not found: " << suite;
    log.messages.reserve(64);
    for (const auto& entry : std::filesystem::directory_iterator(suite)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadBytes(entry.path());
        json answer = json::object();
        for (const char* key : kKeys) answer[key] = text;
        // Some texts may not be valid UTF-8, and dump would throw on them by default, so bad bytes
        // are replaced in the first body. The second body sends the raw bytes as they are.
        for (const std::string& body : {answer.dump(-1, ' ', false, json::error_handler_t::replace), text}) {
            server.Serve(body);
            RemoteConfig& applied = StartAndApply();
            EXPECT_EQ(LiveRecords(applied), DefaultRecords(applied));
            Restart();
            // An answer kept from this round could otherwise serve in the next one and hide what
            // that file does.
            std::filesystem::remove(dir / RemoteConfigService::kCacheFile);
            log.messages.clear();
        }
    }
}

}  // namespace
}  // namespace tikkel
