#pragma once

#include <cstdint>
#include <string>

namespace tikkel {

// The ad switches record (remote key "api_infor"); its remote form replaces the built-in one once fetched.
struct ApiInfor {
    bool IsEnableDebug = false;
    bool IsUseBanner = false;
    bool IsUseInterstitial = false;
    bool IsUseReward = false;
    bool IsMuteMaxAds = false;
    bool UseGDPR = false;
    std::string useAdaptiveBanner;
    int32_t InterstitialInterval = 60;  // seconds of game time between two interstitials
    float TimeLoading = 1.0f;           // seconds of the loading overlay before a full-screen ad
};

}  // namespace tikkel
