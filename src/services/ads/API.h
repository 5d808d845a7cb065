#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/singletons/ManualSingletonMono.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApiInfor.h"
#include "services/ads/BannerPlaceID.h"
#include "services/ads/BannerPosition.h"
#include "services/ads/RewardPlaceID.h"

namespace tikkel {

class GameObject;

// The ads facade: every banner, interstitial and rewarded request goes through it, and it decides whether
// an ad may be shown at all. Lives for the whole run on the long-lived services' object.
class API : public ManualSingletonMono<API> {
public:
    static inline bool IsBannerShowing = false;
    static inline bool isFirstOpenTime = false;

    ApiInfor ApiInforAndroid;  // built-in switches, from the settings asset
    ApiInfor apiInfor;         // the active switches: the built-in ones until the remote record arrives
    bool finishSetData = false;
    Ref<GameObject> loadingObj;  // the overlay in front of every full-screen ad

    // Ads start at once when they may, and again a little later for a consent answered meanwhile.
    static constexpr double kInitRetrySeconds = 5.0;

    // The consent question is asked at all (a switch of the ads configuration).
    static bool CanShowGDPR();
    // The platform reports no network reachability at all.
    static bool HasTurnOffInternet();

    // Starts the ad backends once, when consent allows it.
    void InitAds();
    void ShowBanner(BannerPosition position, BannerPlaceID bannerPlaceID);
    void HideBanner();

    // A rewarded video at a placement; `callBack(true)` only when it was watched to its reward, and
    // then the player also gets the diamond bonus. Remove-ads does not stop rewarded videos. A new
    // request replaces one still waiting: the earlier callback is never called.
    void ShowReward(std::function<void(bool)> callBack, RewardPlaceID rewardPlaceID);
    // False without network; otherwise whether the backend has a video ready.
    bool IsRewardLoaded() const;
    // The loading overlay for the switch record's TimeLoading seconds of real time, then `onClosed`.
    void ShowLoading(std::function<void()> onClosed);
    // The backend the requests go to (the desktop one at start, a scripted one in tests).
    void SetAdsManager(std::unique_ptr<AdsManager> manager);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AdsManager> adsManager_;
    std::function<void(bool)> onRewardSuccess_;
    uint64_t rewardRequest_ = 0;  // the latest request; answers to older ones are dropped

    void CallbackRewardVideo(bool success);
};

}  // namespace tikkel
