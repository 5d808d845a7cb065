#pragma once

#include <functional>
#include <memory>

#include "framework/singletons/ManualSingletonMono.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApiInfor.h"
#include "services/ads/BannerPlaceID.h"
#include "services/ads/BannerPosition.h"
#include "services/ads/RewardPlaceID.h"

namespace tikkel {

// The ads facade: every banner, interstitial and rewarded request goes through it, and it decides whether
// an ad may be shown at all. Lives for the whole run on the long-lived services' object.
class API : public ManualSingletonMono<API> {
public:
    static inline bool IsBannerShowing = false;
    static inline bool isFirstOpenTime = false;

    ApiInfor ApiInforAndroid;  // built-in switches, from the settings asset
    ApiInfor apiInfor;         // the active switches: the built-in ones until the remote record arrives
    bool finishSetData = false;

    // The consent question is asked at all (a switch of the ads configuration).
    static bool CanShowGDPR();
    // The platform reports no network reachability at all.
    static bool HasTurnOffInternet();

    // Starts the ad backends once, when consent allows it.
    void InitAds();
    void ShowBanner(BannerPosition position, BannerPlaceID bannerPlaceID);
    void HideBanner();

    // A rewarded video at a placement; `callBack(true)` only when it was watched to its reward.
    void ShowReward(std::function<void(bool)> callBack, RewardPlaceID rewardPlaceID);
    bool IsRewardLoaded() const;
    // The backend the requests go to (the desktop one at start, a scripted one in tests).
    void SetAdsManager(std::unique_ptr<AdsManager> manager) { adsManager_ = std::move(manager); }

    void Awake() override;

private:
    std::unique_ptr<AdsManager> adsManager_ = std::make_unique<AdsManager>();
    std::function<void(bool)> onRewardSuccess_;

    void CallbackRewardVideo(bool success);
};

}  // namespace tikkel
