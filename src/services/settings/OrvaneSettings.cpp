/*
 * Loads the framework settings on first use and keeps them for the rest of the run. Get parses the
 * asset once into the optional that Loaded owns; Set fills the same optional, so calling it before
 * the first Get means the asset is not read.
 */
#include "services/settings/OrvaneSettings.h"

#include <optional>
#include <string>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "services/settings/SettingsFile.h"

namespace tikkel {
namespace {

constexpr const char* kAsset = "OrvaneSettings.json";

std::optional<OrvaneSettings>& Loaded() {
    static std::optional<OrvaneSettings> settings;
    return settings;
}

}  // namespace

OrvaneSettings OrvaneSettings::Parse(std::string_view json, std::string_view source) {
    constexpr std::string_view kWrongType = "\"{0}\" has the wrong type";
    OrvaneSettings settings;
    if (const auto file = SettingsFile::Parse(json, source, "not a JSON object")) {
        // The nullptr leaves out the range check, so zero and negative numbers are accepted.
        file->Read("buildVersion", settings.buildVersion, {nullptr, kWrongType});
        file->Read("useGDPR", settings.useGDPR, kWrongType);
        file->Read("isUseBanner", settings.isUseBanner, kWrongType);
        file->Read("isUseInterstitial", settings.isUseInterstitial, kWrongType);
        file->Read("interstitialInterval", settings.interstitialInterval, {nullptr, kWrongType});
        file->Read("timeLoading", settings.timeLoading, {nullptr, kWrongType});
    }
    return settings;
}

const OrvaneSettings& OrvaneSettings::Get() {
    if (!Loaded()) {
        const auto text = FileSystem::ReadAsset(kAsset);
        if (!text) Log::Error(std::string(kAsset) + " is missing; using the built-in settings");
        // Stored even when the asset is missing, so the error is logged once and not at every
        // call.
        Loaded() = text ? Parse(*text, kAsset) : OrvaneSettings{};
    }
    return *Loaded();
}

void OrvaneSettings::Set(const OrvaneSettings& settings) {
    Loaded() = settings;
}

}  // namespace tikkel
