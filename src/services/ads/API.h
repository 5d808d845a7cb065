#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/singletons/ManualSingletonMono.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApiInfor.h"
#include "services/ads/BannerPlaceID.h"
#include "services/ads/BannerPosition.h"
#include "services/ads/InterPlaceID.h"
#include "services/ads/RewardPlaceID.h"

namespace tikkel {

class GameObject;

// The ads facade: every banner, interstitial and rewarded request goes through it, and it decides whether
// an ad may be shown at all. Lives for the whole run on the long-lived services' object.
class API : public ManualSingletonMono<API> {
public:
    static inline bool IsBannerShowing = false;
    static inline bool isFirstOpenTime = false;
    // The remote-configuration key of the switches record.
    static constexpr const char* apiKey = "api_infor";
    // Set by the scenes: on the very first launch the first-profile popup may show.
    static inline std::function<void()> OnFirstOpen;
    // The platform's store-review flow: `request` answers whether a flow may be launched, `launch` shows it.
    struct ReviewFlow {
        std::function<bool()> request;
        std::function<void()> launch;
    };
    static inline ReviewFlow reviewFlow;

    ApiInfor ApiInforAndroid;  // built-in switches, from the settings asset
    ApiInfor apiInfor;         // the active switches: the built-in ones until the remote record arrives
    bool finishSetData = false;
    Ref<GameObject> loadingObj;  // the overlay in front of every full-screen ad

    // Ads start at once when they may, and again a little later for a consent answered meanwhile.
    static constexpr double kInitRetrySeconds = 5.0;

    // The player owns remove-ads (the saved flag).
    static bool IsRemoveAds();
    static void SetIsRemoveAds(bool value);
    // The first launch of this installation has been seen (the saved flag).
    static bool FirstOpen();
    static void SetFirstOpen(bool value);
    // The consent question is asked at all (a switch of the ads configuration).
    static bool CanShowGDPR();
    // The platform reports no network reachability at all.
    static bool HasTurnOffInternet();

    // Starts the ad backends once, when consent allows it.
    void InitAds();
    void ShowBanner(BannerPosition position, BannerPlaceID bannerPlaceID);
    void HideBanner();
    // An interstitial at a placement. `onClosed` is called exactly once: false at once when none is
    // tried (remove-ads, switch off, no network, none ready, cool-down), true once it was shown and closed
    // or failed to show. A request while one is on its way answers false at once.
    void ShowFull(std::function<void(bool)> onClosed, InterPlaceID interPlaceID);

    // A rewarded video at a placement; `callBack(true)` only when it was watched to its reward, and
    // then the player also gets the diamond bonus. Remove-ads does not stop rewarded videos. Each request
    // is answered exactly once: a request while a video is on its way or up answers false at once, so the
    // video on screen keeps its reward for the request that asked for it.
    void ShowReward(std::function<void(bool)> callBack, RewardPlaceID rewardPlaceID);
    // False without network; otherwise whether the backend has a video ready.
    bool IsRewardLoaded() const;
    // The loading overlay for the switch record's TimeLoading seconds of real time, then `onClosed`.
    void ShowLoading(std::function<void()> onClosed);
    // Called each time the win popup opens: the store review is asked for on the second win, until rated.
    void RequestReview();
    // The backend the requests go to (the desktop one at start, a scripted one in tests).
    void SetAdsManager(std::unique_ptr<AdsManager> manager);
    AdsManager* adsManager() const { return adsManager_.get(); }

    // Remote configuration: the built-in switches join the defaults; the fetched ones replace them.
    void InitDefaultAPI(std::map<std::string, std::string>& defaults) const;
    void InitRemoteConfig();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stored settings of the review request (the platform's key-value store).
    static constexpr const char* kWinCountKey = "WinCount";
    static constexpr const char* kIsRatedKey = "IsRated";

private:
    void CallbackRewardVideo(bool success, const std::function<void(bool)>& callBack);
    void HandleFirstOpen();

    std::unique_ptr<AdsManager> adsManager_;
};

}  // namespace tikkel
