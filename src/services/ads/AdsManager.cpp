/*
 * Runs the life of a full-screen ad for whichever backend derives from it. A request stores its
 * callback and placement, sets a busy flag and waits behind the facade's loading overlay; then the
 * backend presents the ad and reports through the On... events. Those events mute and restore the
 * sound, track the steps, clear the busy flag and give the stored callback its answer. Rewarded
 * videos and interstitials keep separate callbacks, flags and retry counters. Delays run as
 * routines on the host, so SetHost must come before any event that starts one.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "framework/ui/ToastMgr.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {
namespace {

constexpr int kMaxBackOffExponent = 4;
constexpr std::string_view kNoVideoMessage = "Video Ads are unavailable at the moment";
constexpr std::string_view kClosedEarlyMessage = "Closed early: no reward";

Routine RunAfterRealtime(double seconds, std::function<void()> then) {
    co_await WaitForSecondsRealtime{seconds};
    then();
}

TrackingManager* Tracking() {
    return TrackingManager::Exists() ? &TrackingManager::Instance() : nullptr;
}

}  // namespace

// The token's value is unused; only its lifetime matters, as it ends together with this object and
// WhileAlive watches for that.
AdsManager::AdsManager() : lifetime_(std::make_shared<int>(0)) {}

AdsManager::~AdsManager() {
    // A backend destroyed while its ad is up gets no closing event, so the volume is restored
    // here.
    MuteMaster(false);
}

void AdsManager::SetHost(Component* host) {
    host_ = host;
}

void AdsManager::Init(const ApiInfor&) {}

double AdsManager::RetryDelay(int attempts) {
    // Doubles with each failure: 1 gives 2 seconds, 3 gives 8, and 4 or more gives 16. The clamp
    // also keeps the shift in range for negative or very large counts.
    return static_cast<double>(1 << std::clamp(attempts, 0, kMaxBackOffExponent));
}

std::function<void()> AdsManager::WhileAlive(std::function<void()> then) const {
    // A weak pointer is captured because a shared one would keep the token alive and the check
    // could never fail. The wrapped callbacks may hold a plain `this`, which is valid only while
    // the token exists.
    return [alive = std::weak_ptr<int>(lifetime_), then = std::move(then)] {
        if (!alive.expired()) then();
    };
}

void AdsManager::AfterRealtime(double seconds, std::function<void()> then) {
    assert(host_ && "an ad backend runs its delays on the facade's object");
    if (host_) host_->StartRoutine(RunAfterRealtime(seconds, WhileAlive(std::move(then))));
}

void AdsManager::ShowAdsReward(AdCallback callback, RewardPlaceID rewardPlaceID) {
    // The video on its way or on screen keeps its request: its reward only goes where it was asked for.
    if (rewardBusy_) {
        if (callback) callback(false);
        return;
    }
    mHaveRewarded = false;
    mRewardedAdCallback = std::move(callback);
    mRewardPlaceID = rewardPlaceID;
    if (!IsRewardAdReady()) {
        if (ToastMgr::Exists()) ToastMgr::Instance().Show(kNoVideoMessage);
        // The member is emptied before the call, so a callback that requests another video does
        // not have its new request wiped afterwards.
        if (auto answer = std::exchange(mRewardedAdCallback, nullptr)) answer(false);
        return;
    }
    // Set before the overlay starts, so a second tap during the loading time is refused instead of
    // replacing the callback.
    rewardBusy_ = true;
    ShowAfterLoading(WhileAlive([this] { PresentRewardAd(); }));
}

// The base only records the placement for later reports; putting a banner on screen is left to the
// derived backend.
void AdsManager::ShowAdsBanner(BannerPosition position, BannerPlaceID bannerPlaceID) {
    mBannerPosition = position;
    mBannerPlaceID = bannerPlaceID;
}

void AdsManager::ShowAdsInterstitial(AdCallback callback, InterPlaceID interPlaceID,
                                     int interstitialInterval) {
    if (interBusy_) {
        if (callback) callback(false);
        return;
    }
    mInterstitialAdCallback = std::move(callback);
    mInterPlaceID = interPlaceID;
    TrackInterStep(AnalyticParam::AdRequest);
    // Readiness is tested first on purpose: CanShowFull uses up its free first pass when called,
    // and a request with no ad loaded must not spend it.
    if (!IsInterAdReady() || !CanShowFull(interstitialInterval)) {
        AnswerInterstitial(false);
        LoadInterstitial();
        return;
    }
    interBusy_ = true;
    ShowAfterLoading(WhileAlive([this] { PresentInterstitial(); }));
}

// Changes state on the first call, so it is not a plain query. After that, with an interval of 60
// and the last interstitial opened at 100 seconds, a check at 159 fails and one at 160 passes.
bool AdsManager::CanShowFull(int interval) {
    if (!startAds) {
        startAds = true;
        return true;
    }
    return Time::time() - _lastTimeShowInterstitial >= interval;
}

void AdsManager::ShowAfterLoading(std::function<void()> present) {
    if (API* api = API::I())
        api->ShowLoading(std::move(present));
    else
        present();
}

// Hands over the stored callback at most once; a second report for the same ad finds it empty and
// does nothing.
void AdsManager::AnswerInterstitial(bool shown) {
    if (auto answer = std::exchange(mInterstitialAdCallback, nullptr)) answer(shown);
}

void AdsManager::TrackRewardStep(std::string_view step) const {
    if (TrackingManager* tracking = Tracking())
        tracking->TrackEvent(AnalyticEvent::RewardVideoAd,
                             AnalyticParameters{{std::string(step), std::string(ToString(mRewardPlaceID))}});
}

void AdsManager::OnRewardedAdOpened() {
    MuteMaster(true);
    if (TrackingManager* tracking = Tracking()) {
        tracking->TrackLimitedEvent(AnalyticEvent::RewardImpression);
        tracking->TrackLimitedEvent(AnalyticEvent::AdsImpression);
        tracking->TrackEvent(AnalyticEvent::RewardImpression);
        tracking->TrackEvent(AnalyticEvent::AdsImpression);
    }
    TrackRewardStep(AnalyticParam::AdDisplayed);
}

void AdsManager::OnRewardedAdReceivedReward() {
    TrackRewardStep(AnalyticParam::AdCompleted);
    // Only noted here. The requester is answered in OnRewardedAdClosed, so the backend has to
    // report the reward before the close for it to count.
    mHaveRewarded = true;
}

void AdsManager::OnRewardedAdClicked() {
    TrackRewardStep(AnalyticParam::AdClicked);
}

void AdsManager::OnRewardedAdClosed() {
    MuteMaster(false);
    rewardBusy_ = false;
    if (!mHaveRewarded && ToastMgr::Exists()) ToastMgr::Instance().Show(kClosedEarlyMessage);
    // The answer is bound now: a request made during the delay waits for its own video.
    if (auto answer = std::exchange(mRewardedAdCallback, nullptr))
        AfterRealtime(kRewardAnswerDelay,
                      [answer = std::move(answer), rewarded = mHaveRewarded] { answer(rewarded); });
    TrackRewardStep(AnalyticParam::AdHidden);
}

void AdsManager::OnRewardedAdShowFailed() {
    TrackRewardStep(AnalyticParam::AdFailedToDisplay);
    // Cleared before the answer at the end, so that the callback may ask for another video
    // straight away.
    rewardBusy_ = false;
    ++retryAttempt2;
    AfterRealtime(RetryDelay(retryAttempt2), [this] { LoadRewardAd(); });
    MuteMaster(false);
    if (auto answer = std::exchange(mRewardedAdCallback, nullptr)) answer(false);
}

void AdsManager::TrackInterStep(std::string_view step) const {
    if (TrackingManager* tracking = Tracking())
        tracking->TrackEvent(AnalyticEvent::InterstitialAd,
                             AnalyticParameters{{std::string(step), std::string(ToString(mInterPlaceID))}});
}

void AdsManager::OnInterstitialReady() {
    // A loaded ad ends the run of failures, so the next failure waits 2 seconds again.
    retryAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailed() {
    ++retryAttempt;
    AfterRealtime(RetryDelay(retryAttempt), [this] { LoadInterstitial(); });
    TrackInterStep(AnalyticParam::AdLoadFailed);
}

void AdsManager::OnInterstitialOpened() {
    MuteMaster(true);
    retryAttempt = 0;
    // The cool-down counts from the opening of the ad, not from its closing.
    _lastTimeShowInterstitial = Time::time();
    TrackInterStep(AnalyticParam::AdDisplayed);
    if (TrackingManager* tracking = Tracking()) {
        tracking->TrackEvent(AnalyticEvent::InterImpression);
        tracking->TrackEvent(AnalyticEvent::AdsImpression);
        tracking->TrackLimitedEvent(AnalyticEvent::InterImpression);
        tracking->TrackLimitedEvent(AnalyticEvent::AdsImpression);
    }
}

void AdsManager::OnInterstitialClicked() {
    if (TrackingManager* tracking = Tracking()) {
        tracking->TrackLimitedEvent(AnalyticEvent::InterClick);
        tracking->TrackLimitedEvent(AnalyticEvent::AdsClick);
        tracking->TrackEvent(AnalyticEvent::InterClick);
        tracking->TrackEvent(AnalyticEvent::AdsClick);
    }
    TrackInterStep(AnalyticParam::AdClicked);
}

void AdsManager::OnInterstitialClosed() {
    MuteMaster(false);
    // Lowered before the answer, so a request made from inside the callback is not refused as
    // busy.
    interBusy_ = false;
    AnswerInterstitial(true);
    TrackInterStep(AnalyticParam::AdHidden);
}

void AdsManager::OnInterstitialShowFailed() {
    MuteMaster(false);
    interBusy_ = false;
    ++retryAttempt;
    // True here means that the interstitial step is over, not that an ad was seen; callers waiting
    // to move on are released either way.
    AnswerInterstitial(true);
    AfterRealtime(RetryDelay(retryAttempt), [this] { LoadInterstitial(); });
}

void AdsManager::OnBannerClicked() {
    if (TrackingManager* tracking = Tracking())
        tracking->TrackEvent(AnalyticEvent::BannerAd,
                             AnalyticParameters{{std::string(AnalyticParam::AdLoadFailed),
                                                 std::string(ToString(mBannerPlaceID))}});
}

// The saved volume doubles as the muted flag. With the master at -6 dB, muting stores -6; a second
// mute is ignored, so silence never overwrites the stored value. Unmuting restores -6 and empties
// it, which makes further unmutes harmless.
void AdsManager::MuteMaster(bool mute) {
    AudioSystem* audio = AudioSystem::TryGet();
    if (!audio) return;
    AudioMixer& mixer = audio->mixer();
    if (mute && !volumeBeforeAd_) {
        volumeBeforeAd_ = mixer.volumeDb(AudioMixer::Group::Master);
        audio->SetVolumeDb("Master", AudioMixer::kSilentDb);
    } else if (!mute && volumeBeforeAd_) {
        audio->SetVolumeDb("Master", *std::exchange(volumeBeforeAd_, std::nullopt));
    }
}

}  // namespace tikkel
