#include "services/analytics/AnalyticsSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "services/analytics/AnalyticID.h"

namespace tikkel {
namespace {

constexpr const char* kFile = "settings/AnalyticsSettings.json";

void Read(const nlohmann::json& j, const char* key, std::string& out) {
    if (const auto it = j.find(key); it != j.end()) {
        if (it->is_string())
            out = it->get<std::string>();
        else
            Log::Error(std::string(kFile) + ": \"" + key + "\" should be text");
    }
}

template <class T>
void ReadNumber(const nlohmann::json& j, const char* key, T& out) {
    if (const auto it = j.find(key); it != j.end()) {
        if (it->is_number() && it->get<double>() > 0)
            out = it->get<T>();
        else
            Log::Error(std::string(kFile) + ": collector \"" + key + "\" should be a positive number");
    }
}

}  // namespace

AnalyticsSettings AnalyticsSettings::Load() {
    AnalyticsSettings settings;
    if (const auto text = FileSystem::ReadAsset(kFile)) {
        const auto j = nlohmann::json::parse(*text, nullptr, false);
        if (!j.is_object()) {
            Log::Error(std::string(kFile) + ": expected a JSON object");
        } else {
            Read(j, "attributionKey", settings.attributionKey);
            Read(j, "attributionSecret", settings.attributionSecret);
            Read(j, "analyticsFile", settings.analyticsFile);
            Read(j, "attributionFile", settings.attributionFile);
            if (const auto tokens = j.find("attributionTokens"); tokens != j.end() && tokens->is_object()) {
                using Token = AnalyticID::AttributionEventToken;
                Read(*tokens, "first_open", Token::first_open);
                Read(*tokens, "inter_click", Token::inter_click);
                Read(*tokens, "inter_impression", Token::inter_impression);
                Read(*tokens, "reward_click", Token::reward_click);
                Read(*tokens, "reward_completed", Token::reward_completed);
                Read(*tokens, "reward_impression", Token::reward_impression);
            }
            if (const auto collector = j.find("collector"); collector != j.end() && collector->is_object()) {
                Read(*collector, "url", settings.collector.url);
                ReadNumber(*collector, "batchSize", settings.collector.batchSize);
                ReadNumber(*collector, "flushSeconds", settings.collector.flushSeconds);
                ReadNumber(*collector, "retrySeconds", settings.collector.retrySeconds);
                ReadNumber(*collector, "timeoutSeconds", settings.collector.timeoutSeconds);
            }
        }
    }
    if (const char* url = std::getenv("TIKKEL_ANALYTICS_COLLECTOR_URL")) settings.collector.url = url;
    return settings;
}

}  // namespace tikkel
