/*
 * Checks what the analytics adapters write to the event journal, by reading its file back as JSON
 * lines. The fixture holds the SDK's dependency check open, so a test can send events before the
 * start, then let the SDK start with StartSdk and see which events were kept. Both adapters write
 * through the same journal, and the bootstrap state is shared by the whole process, so it is reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/EventAnalytics.h"
#include "services/backends/EventJournal.h"
#include "services/remoteconfig/SdkBootstrap.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// A file that cannot be read counts as having no lines. A line that is not valid JSON makes parse
// throw, which fails the test.
std::vector<nlohmann::json> Lines(const test::ScopedDataDir& dir, const std::string& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(dir.Read(file).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class EventAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdkBootstrap::Reset();
        // Keeps the completion callback instead of calling it, so the SDK stays unstarted until
        // the test calls finish.
        SdkBootstrap::SetDependencyCheck([this](auto done) { finish = std::move(done); });
    }
    void TearDown() override { SdkBootstrap::Reset(); }
    void StartSdk() {
        // Init comes first because finish is filled only when the dependency check runs; calling
        // it while empty would throw.
        analytics.Init({});
        finish(SdkBootstrap::DependencyStatus::Available);
    }

    test::LogCapture log;
    test::ScopedDataDir dir;
    // Members are built in this order: the journal needs the directory's path, and the adapter
    // needs the journal.
    std::shared_ptr<EventJournal> journal =
        std::make_shared<EventJournal>(dir / "events.jsonl", EventCollectorSettings{});
    EventAnalytics analytics{journal};
    std::function<void(SdkBootstrap::DependencyStatus)> finish;
};

TEST_F(EventAnalyticsTest, BeforeTheSdkStartsBareEventsAreLostAndEventsWithParametersWait) {
    EXPECT_FALSE(analytics.InitSuccess());
    analytics.TrackEvent(AnalyticEvent::AppBack);
    analytics.TrackEvent(AnalyticEvent::ChooseRole, {{"role", std::string("Tikkel")}, {"mode", int32_t{2}}});
    EXPECT_TRUE(Lines(dir, "events.jsonl").empty());

    StartSdk();
    EXPECT_TRUE(SdkBootstrap::HasInstance());
    EXPECT_TRUE(analytics.InitSuccess());
    analytics.TrackEvent(AnalyticEvent::AppBack);
    const auto lines = Lines(dir, "events.jsonl");
    // Three events were sent but two arrive: the early app_back is gone, while choose_role was
    // held and is written ahead of the later app_back.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "choose_role");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::json::parse(R"({"role": "Tikkel", "mode": 2})"));
    EXPECT_EQ(lines[1]["name"], "app_back");
    // An event without parameters still carries an empty object, so readers of the file find the
    // key on each line.
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json::object());
}

// One line per event: its UTC time, name and parameters, each value converted by its type.
TEST_F(EventAnalyticsTest, WritesOneJsonLinePerEventWithTypedParameters) {
    StartSdk();
    analytics.TrackEvent(AnalyticEvent::SplashToHome, {{"loading_time", 2.5}});
    analytics.TrackEvent(AnalyticEvent::TrySkill,
                         {{"mode", int32_t{0}}, {"skill_name", std::string("Shield")}});
    // 1 << 40 does not fit in 32 bits, so a narrowing on the way would show, and 0.25 has an exact
    // float value. The bool belongs to the types that are written as text.
    analytics.TrackEvent("mixed", {{"big", int64_t{1} << 40}, {"f", 0.25f}, {"flag", true}});
    const auto lines = Lines(dir, "events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (const auto& line : lines) {
        EXPECT_EQ(line.size(), 3u);
        EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(), utc)) << line["time"];
    }
    EXPECT_TRUE(lines[0]["parameters"]["loading_time"].is_number_float());
    EXPECT_DOUBLE_EQ(lines[0]["parameters"]["loading_time"].get<double>(), 2.5);
    EXPECT_TRUE(lines[1]["parameters"]["mode"].is_number_integer());
    EXPECT_EQ(lines[1]["parameters"]["skill_name"], "Shield");
    EXPECT_EQ(lines[2]["parameters"]["big"].get<int64_t>(), int64_t{1} << 40);
    EXPECT_TRUE(lines[2]["parameters"]["f"].is_number_float());
    EXPECT_EQ(lines[2]["parameters"]["flag"], "True") << "other values are sent as text";
}

TEST_F(EventAnalyticsTest, TheAttributionAdapterTakesNamedEventsOnly) {
    AttributionAnalytics attribution(journal);
    attribution.Init({});
    EXPECT_TRUE(attribution.InitSuccess());
    attribution.TrackEvent(AnalyticEvent::InterClick);
    attribution.TrackEvent(AnalyticEvent::InterClick, {{"x", std::string("y")}});
    const auto lines = Lines(dir, "events.jsonl");
    // Of the two calls only the bare one is written; the event with parameters is dropped whole,
    // not stripped of them.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "Inter_Click");
}

}  // namespace
}  // namespace tikkel
