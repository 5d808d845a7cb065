#pragma once

#include <string>
#include <string_view>

namespace tikkel {

// The framework settings asset "OrvaneSettings" (assets/OrvaneSettings.json): the build number and the
// switches of the ad and attribution backends. Loaded once; tests may replace it.
struct OrvaneSettings {
    int buildVersion = 0;
    bool useGDPR = false;
    bool isUseBanner = true;
    bool isUseInterstitial = true;
    // Seconds of game time between two interstitials.
    int interstitialInterval = 60;
    // Seconds the loading overlay shows before a full-screen ad.
    float timeLoading = 1.0f;

    static const OrvaneSettings& Get();
    // Replaces the loaded settings (tests, or another settings file).
    static void Set(const OrvaneSettings& settings);
    // Reads the JSON text; a bad member is reported with the source's name and keeps its default.
    static OrvaneSettings Parse(std::string_view json, std::string_view source);
};

}  // namespace tikkel
