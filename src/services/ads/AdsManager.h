#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "services/ads/ApiInfor.h"
#include "services/ads/RewardPlaceID.h"

namespace tikkel {

class Component;

// What the ads facade asks of an ad backend, and what every backend does alike with the answers it
// reports: muting while an ad covers the game, the analytics of each step, the half-second pause
// before a closed video answers, and backing off after failures. The base has no video: every
// rewarded request is told so and fails.
class AdsManager {
public:
    using AdCallback = std::function<void(bool success)>;

    // A closed video answers after this much real time, so the close animation is not cut short.
    static constexpr double kRewardAnswerDelay = 0.5;

    AdCallback mRewardedAdCallback;
    RewardPlaceID mRewardPlaceID = RewardPlaceID::None;
    bool mHaveRewarded = false;
    int retryAttempt2 = 0;  // rewarded videos that failed to show, in a row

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

    // Seconds before the next try after `attempts` failures in a row: 2, 4, 8, 16, then 16.
    static double RetryDelay(int attempts);

protected:
    // Puts the ready video on screen; the backend then reports through the events below.
    virtual void PresentRewardAd() {}

    void OnRewardedAdOpened();
    void OnRewardedAdReceivedReward();
    void OnRewardedAdClicked();
    void OnRewardedAdClosed();
    void OnRewardedAdShowFailed();

    // Runs `then` after that much real time unless this backend is gone by then.
    void AfterRealtime(double seconds, std::function<void()> then);
    // `then` guarded against this backend being replaced before it runs.
    std::function<void()> WhileAlive(std::function<void()> then) const;

private:
    void MuteMaster(bool mute);
    void TrackRewardStep(std::string_view step) const;

    Ref<Component> host_;
    std::shared_ptr<int> lifetime_;
    std::optional<float> volumeBeforeAd_;  // the master volume an ad muted, in dB
    bool showPending_ = false;             // a request is behind the loading overlay
};

}  // namespace tikkel
