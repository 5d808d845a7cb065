#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "services/ads/ApiInfor.h"
#include "services/ads/BannerPlaceID.h"
#include "services/ads/BannerPosition.h"
#include "services/ads/InterPlaceID.h"
#include "services/ads/RewardPlaceID.h"

namespace tikkel {

class Component;

// What the ads facade asks of an ad backend, and what every backend does alike with the answers it
// reports: muting while an ad covers the game, the analytics of each step, the half-second pause
// before a closed video answers, the interstitial cool-down on the game clock, and backing off after
// failures. The base has no ads: every rewarded and interstitial request is told so and fails.
class AdsManager {
public:
    using AdCallback = std::function<void(bool success)>;

    // A closed video answers after this much real time, so the close animation is not cut short.
    static constexpr double kRewardAnswerDelay = 0.5;

    AdCallback mRewardedAdCallback;
    RewardPlaceID mRewardPlaceID = RewardPlaceID::None;
    bool mHaveRewarded = false;
    int retryAttempt2 = 0;  // rewarded videos that failed to show, in a row

    AdCallback mInterstitialAdCallback;
    InterPlaceID mInterPlaceID = InterPlaceID::None;
    bool startAds = false;                   // the first interstitial check has been made
    double _lastTimeShowInterstitial = 0.0;  // game-clock seconds of the last interstitial shown
    int retryAttempt = 0;                    // interstitial loads that failed, in a row

    BannerPosition mBannerPosition = BannerPosition::Bottom;
    BannerPlaceID mBannerPlaceID = BannerPlaceID::None;

    AdsManager();
    virtual ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // The object whose routines carry the delays (the facade's); set when the backend is installed.
    void SetHost(Component* host);

    virtual void Init(const ApiInfor& apiInfor);
    // Remembers the request; a ready video shows after the loading overlay, otherwise the player is
    // told there is none and `callback(false)` comes at once. A request while one is pending replaces it.
    virtual void ShowAdsReward(AdCallback callback, RewardPlaceID rewardPlaceID);
    virtual bool IsRewardAdReady() const { return false; }
    virtual void LoadRewardAd() {}
    // Puts the banner up (the backend keeps the UI out of its strip) or takes it down.
    virtual void ShowAdsBanner(BannerPosition position, BannerPlaceID bannerPlaceID);
    virtual void HideAdsBanner() {}
    // Reports the request; a ready interstitial the cool-down allows shows after the loading overlay and
    // answers true once closed (or failed to show); otherwise `callback(false)` at once and a load
    // starts. A request while one is on its way or up answers false at once.
    virtual void ShowAdsInterstitial(AdCallback callback, InterPlaceID interPlaceID,
                                     int interstitialInterval);
    virtual bool IsInterAdReady() const { return false; }
    virtual void LoadInterstitial() {}
    // The cool-down: the first check ever passes; later ones once `interval` seconds of game time have
    // passed since the last interstitial was shown.
    bool CanShowFull(int interval);
    // A full-screen ad is on its way or on screen.
    bool IsShowingFullScreen() const { return rewardBusy_ || interBusy_; }

    // Seconds before the next try after `attempts` failures in a row: 2, 4, 8, 16, then 16.
    static double RetryDelay(int attempts);

protected:
    // Puts the ready video or interstitial on screen; the backend then reports through the events below.
    virtual void PresentRewardAd() {}
    virtual void PresentInterstitial() {}

    void OnRewardedAdOpened();
    void OnRewardedAdReceivedReward();
    void OnRewardedAdClicked();
    void OnRewardedAdClosed();
    void OnRewardedAdShowFailed();

    void OnInterstitialReady();
    void OnInterstitialLoadFailed();
    void OnInterstitialOpened();
    void OnInterstitialClicked();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed();
    void OnBannerClicked();

    // Runs `then` after that much real time unless this backend is gone by then.
    void AfterRealtime(double seconds, std::function<void()> then);
    // `then` guarded against this backend being replaced before it runs.
    std::function<void()> WhileAlive(std::function<void()> then) const;

private:
    void MuteMaster(bool mute);
    void TrackRewardStep(std::string_view step) const;
    void TrackInterStep(std::string_view step) const;
    // The loading overlay first when the facade is there, then `present`.
    static void ShowAfterLoading(std::function<void()> present);
    void AnswerInterstitial(bool shown);

    Ref<Component> host_;
    std::shared_ptr<int> lifetime_;
    std::optional<float> volumeBeforeAd_;  // the master volume an ad muted, in dB
    bool rewardBusy_ = false;              // a video is behind the loading overlay or on screen
    bool interBusy_ = false;               // an interstitial is behind the loading overlay or on screen
};

}  // namespace tikkel
