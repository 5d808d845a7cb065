/*
 * Runs the real settings loaders over small files with deliberate mistakes and checks three things
 * together: the good values taken, the defaults kept and the errors logged. The fixture points
 * TIKKEL_ASSETS_DIR at a temporary folder, each case writes its asset there, and then the case's
 * own function loads and inspects it. Expected errors are compared as a whole list, so their order
 * matters too.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/system/FileSystem.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/backends/HouseAdsSettings.h"
#include "services/remoteconfig/RemoteConfigSettings.h"
#include "services/settings/OrvaneSettings.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

// Each loader over a settings file of its own in a fresh assets folder: what it takes, what it keeps
// and what it says.
class SettingsLoadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tikkel-assets-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the XXXXXX, which is why
        // pattern is a modifiable string.
        assets_ = ::mkdtemp(pattern.data());
        ::setenv("TIKKEL_ASSETS_DIR", assets_.c_str(), 1);
        // Values inherited from the shell that starts the tests must not be there when the loaders
        // run.
        for (const char* name :
             {"TIKKEL_ANALYTICS_COLLECTOR_URL", "TIKKEL_HOUSE_ADS_FAIL", "TIKKEL_REMOTE_CONFIG_URL"})
            ::unsetenv(name);
    }
    void TearDown() override {
        ::unsetenv("TIKKEL_ASSETS_DIR");
        // With an error code remove_all does not throw, so a failed clean-up cannot fail the test.
        std::error_code ec;
        std::filesystem::remove_all(assets_, ec);
    }
    // Asset names may hold a folder, as in "settings/HouseAdsSettings.json", so it is made first.
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void Write(const std::string& asset, const std::string& text) {
        std::filesystem::create_directories((assets_ / asset).parent_path());
        ASSERT_TRUE(FileSystem::WriteFileAtomic(assets_ / asset, text));
    }
    static std::vector<std::string> Errors(const test::LogCapture& log) {
        std::vector<std::string> errors;
        for (const auto& m : log.messages)
            if (m.level == LogLevel::Error) errors.push_back(m.text);
        return errors;
    }

private:
    std::filesystem::path assets_;
};

TEST_F(SettingsLoadersTest, ABadValueIsReportedByFileAndKeyAndKeepsItsDefault) {
    struct Case {
        const char* asset;
        const char* text;
        // Receives the text of its case for a loader that is to parse it directly; the functions
        // that call Load leave it unused.
        std::function<void(const char* text)> loadAndCheck;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"settings/AnalyticsSettings.json",
         R"({"analyticsFile": 4, "collector": {"url": "http://c", "batchSize": 0, "flushSeconds": 2}})",
         [](const char*) {
             const AnalyticsSettings s = AnalyticsSettings::Load();
             EXPECT_EQ(s.analyticsFile, "analytics_events.jsonl");
             EXPECT_EQ(s.collector.url, "http://c");
             // The refused 0 leaves the default of 20, while its neighbours in the same section
             // are still taken.
             EXPECT_EQ(s.collector.batchSize, 20u);
             EXPECT_DOUBLE_EQ(s.collector.flushSeconds, 2.0);
         },
         {R"(settings/AnalyticsSettings.json: "analyticsFile" should be text)",
          R"(settings/AnalyticsSettings.json: collector "batchSize" should be a positive number)"}},
        {"settings/HouseAdsSettings.json",
         R"({"loadSeconds": -1, "countdownSeconds": 0, "failShow": "yes"})",
         [](const char*) {
             const HouseAdsSettings s = HouseAdsSettings::Load();
             EXPECT_DOUBLE_EQ(s.loadSeconds, 1.0);
             // Zero is the lowest value allowed here, so it is taken without a report, unlike the
             // -1 above.
             EXPECT_DOUBLE_EQ(s.countdownSeconds, 0.0);
             EXPECT_FALSE(s.failShow);
         },
         {R"(settings/HouseAdsSettings.json: "loadSeconds" should be a number of seconds, 0 or more)",
          R"(settings/HouseAdsSettings.json: "failShow" should be true or false)"}},
        // The remote settings are taken whole or not at all; a timeout of 0 is quietly passed over.
        {"settings/RemoteConfigSettings.json",
         R"({"url": "http://r", "timeoutSeconds": "9"})",
         [](const char*) { EXPECT_EQ(RemoteConfigSettings::Load().url, ""); },
         {R"(settings/RemoteConfigSettings.json: expected {"url": text, "timeoutSeconds": number})"}},
        {"settings/RemoteConfigSettings.json",
         R"({"url": "http://r", "timeoutSeconds": 0})",
         [](const char*) {
             // The url is still taken, and the timeout stays at its default of 5 seconds.
             const RemoteConfigSettings s = RemoteConfigSettings::Load();
             EXPECT_EQ(s.url, "http://r");
             EXPECT_DOUBLE_EQ(s.timeoutSeconds, 5.0);
         },
         {}},
        {"settings/RemoteConfigSettings.json",
         "[]",
         [](const char*) { RemoteConfigSettings::Load(); },
         {R"(settings/RemoteConfigSettings.json: expected {"url": text, "timeoutSeconds": number})"}},
        // Read from its text: the loaded one is kept for the whole run.
        {"OrvaneSettings.json",
         R"({"buildVersion": "7", "useGDPR": true, "timeLoading": 2})",
         [](const char* text) {
             // One member of the wrong type does not cost the others: "7" is text, so buildVersion
             // stays 0, yet the two after it are read.
             const OrvaneSettings s = OrvaneSettings::Parse(text, "OrvaneSettings.json");
             EXPECT_EQ(s.buildVersion, 0);
             EXPECT_TRUE(s.useGDPR);
             EXPECT_FLOAT_EQ(s.timeLoading, 2.0f);
         },
         {R"(OrvaneSettings.json: "buildVersion" has the wrong type)"}},
    };
    // Three cases write the same remote settings file in turn, which works only because that
    // loader reads it again on each call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.asset, c.text);
        // Opened after the file is written, so that only messages from loading are compared.
        test::LogCapture log;
        c.loadAndCheck(c.text);
        EXPECT_EQ(Errors(log), c.errors);
    }
}

}  // namespace
}  // namespace tikkel
