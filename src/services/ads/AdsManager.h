#pragma once

#include <functional>

#include "services/ads/RewardPlaceID.h"

namespace tikkel {

// What the ads facade asks of an ad backend. The base shows nothing: every request fails.
class AdsManager {
public:
    using AdCallback = std::function<void(bool success)>;

    virtual ~AdsManager() = default;

    // Shows a rewarded video; `callback(true)` only when it was watched to its reward.
    virtual void ShowAdsReward(AdCallback callback, RewardPlaceID rewardPlaceID) {
        (void)rewardPlaceID;
        if (callback) callback(false);
    }
    virtual bool IsRewardAdReady() const { return false; }
    virtual void LoadRewardAd() {}
};

}  // namespace tikkel
