/*
 * Builds the analytics settings in layers: the defaults of the struct, then the values read from
 * the JSON file, then the collector address from the environment. Loading also writes the static
 * attribution tokens, so it has an effect beyond the returned value and has to run before those
 * tokens are used.
 */
#include "services/analytics/AnalyticsSettings.h"

#include <cstdlib>

#include "services/analytics/AnalyticID.h"
#include "services/settings/SettingsFile.h"

namespace tikkel {

AnalyticsSettings AnalyticsSettings::Load() {
    AnalyticsSettings settings;
    if (const auto file = SettingsFile::Open("settings/AnalyticsSettings.json")) {
        file->Read("attributionKey", settings.attributionKey);
        file->Read("attributionSecret", settings.attributionSecret);
        file->Read("analyticsFile", settings.analyticsFile);
        file->Read("attributionFile", settings.attributionFile);
        if (const auto tokens = file->Section("attributionTokens")) {
            using Token = AnalyticID::AttributionEventToken;
            tokens->Read("first_open", Token::first_open);
            tokens->Read("inter_click", Token::inter_click);
            tokens->Read("inter_impression", Token::inter_impression);
            tokens->Read("reward_click", Token::reward_click);
            tokens->Read("reward_completed", Token::reward_completed);
            tokens->Read("reward_impression", Token::reward_impression);
        }
        if (const auto collector = file->Section("collector")) {
            // Shared by the batch size and the three time values; zero fails the test as well as
            // negative numbers.
            constexpr SettingsFile::NumberCheck kPositive{[](double value) { return value > 0; },
                                                          "collector \"{0}\" should be a positive number"};
            collector->Read("url", settings.collector.url);
            collector->Read("batchSize", settings.collector.batchSize, kPositive);
            collector->Read("flushSeconds", settings.collector.flushSeconds, kPositive);
            collector->Read("retrySeconds", settings.collector.retrySeconds, kPositive);
            collector->Read("timeoutSeconds", settings.collector.timeoutSeconds, kPositive);
        }
    }
    // Placed outside the file block so that the override works without a settings file and wins
    // over its url. A variable set to an empty text also counts and replaces the url.
    if (const char* url = std::getenv("TIKKEL_ANALYTICS_COLLECTOR_URL")) settings.collector.url = url;
    return settings;
}

}  // namespace tikkel
