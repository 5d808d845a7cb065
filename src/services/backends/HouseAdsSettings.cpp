/*
 * Settles the house ads' settings in three layers, each over the one before: the struct's own
 * defaults, the members of the JSON file, then the environment variable.
 */
#include "services/backends/HouseAdsSettings.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/system/Log.h"
#include "services/settings/SettingsFile.h"

namespace tikkel {
namespace {

void ApplyFailOverride(HouseAdsSettings& settings) {
    const char* value = std::getenv("TIKKEL_HOUSE_ADS_FAIL");
    if (!value) return;
    const std::string_view fail(value);
    // A value outside the four words is logged and leaves both switches as the file set them; an
    // empty one counts as such a value.
    if (fail != "load" && fail != "show" && fail != "both" && fail != "none") {
        Log::Error("TIKKEL_HOUSE_ADS_FAIL should be load, show, both or none, not '" + std::string(fail) +
                   "'");
        return;
    }
    // Both switches are written, not just the named one: if the file sets failShow, "load" still
    // ends with failLoad true and failShow false.
    settings.failLoad = fail == "load" || fail == "both";
    settings.failShow = fail == "show" || fail == "both";
}

}  // namespace

HouseAdsSettings HouseAdsSettings::Load() {
    HouseAdsSettings settings;
    if (const auto file = SettingsFile::Open("settings/HouseAdsSettings.json")) {
        constexpr SettingsFile::NumberCheck kSeconds{[](double value) { return value >= 0.0; },
                                                     "\"{0}\" should be a number of seconds, 0 or more"};
        file->Read("loadSeconds", settings.loadSeconds, kSeconds);
        file->Read("countdownSeconds", settings.countdownSeconds, kSeconds);
        file->Read("failLoad", settings.failLoad);
        file->Read("failShow", settings.failShow);
    }
    ApplyFailOverride(settings);
    return settings;
}

}  // namespace tikkel
