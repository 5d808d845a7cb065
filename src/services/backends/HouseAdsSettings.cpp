#include "services/backends/HouseAdsSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

constexpr const char* kFile = "settings/HouseAdsSettings.json";

void ReadSeconds(const nlohmann::json& j, const char* key, double& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number() && it->get<double>() >= 0.0)
        out = it->get<double>();
    else
        Log::Error(std::string(kFile) + ": \"" + key + "\" should be a number of seconds, 0 or more");
}

void ReadSwitch(const nlohmann::json& j, const char* key, bool& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        Log::Error(std::string(kFile) + ": \"" + key + "\" should be true or false");
}

void ApplyFailOverride(HouseAdsSettings& settings) {
    const char* value = std::getenv("TIKKEL_HOUSE_ADS_FAIL");
    if (!value) return;
    const std::string_view fail(value);
    if (fail != "load" && fail != "show" && fail != "both" && fail != "none") {
        Log::Error("TIKKEL_HOUSE_ADS_FAIL should be load, show, both or none, not '" + std::string(fail) +
                   "'");
        return;
    }
    settings.failLoad = fail == "load" || fail == "both";
    settings.failShow = fail == "show" || fail == "both";
}

}  // namespace

HouseAdsSettings HouseAdsSettings::Load() {
    HouseAdsSettings settings;
    if (const auto text = FileSystem::ReadAsset(kFile)) {
        const auto j = nlohmann::json::parse(*text, nullptr, false);
        if (!j.is_object()) {
            Log::Error(std::string(kFile) + ": expected a JSON object");
        } else {
            ReadSeconds(j, "loadSeconds", settings.loadSeconds);
            ReadSeconds(j, "countdownSeconds", settings.countdownSeconds);
            ReadSwitch(j, "failLoad", settings.failLoad);
            ReadSwitch(j, "failShow", settings.failShow);
        }
    }
    ApplyFailOverride(settings);
    return settings;
}

}  // namespace tikkel
