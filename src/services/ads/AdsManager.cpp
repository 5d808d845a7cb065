#include "services/ads/AdsManager.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "framework/ui/ToastMgr.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {
namespace {

constexpr int kMaxBackOffExponent = 4;
constexpr std::string_view kNoVideoMessage = "Video Ads are unavailable at the moment";

Routine RunAfterRealtime(double seconds, std::function<void()> then) {
    co_await WaitForSecondsRealtime{seconds};
    then();
}

TrackingManager* Tracking() {
    return TrackingManager::Exists() ? &TrackingManager::Instance() : nullptr;
}

}  // namespace

AdsManager::AdsManager() : lifetime_(std::make_shared<int>(0)) {}

AdsManager::~AdsManager() {
    MuteMaster(false);
}

void AdsManager::SetHost(Component* host) {
    host_ = host;
}

void AdsManager::Init(const ApiInfor&) {}

double AdsManager::RetryDelay(int attempts) {
    return static_cast<double>(1 << std::clamp(attempts, 0, kMaxBackOffExponent));
}

std::function<void()> AdsManager::WhileAlive(std::function<void()> then) const {
    return [alive = std::weak_ptr<int>(lifetime_), then = std::move(then)] {
        if (!alive.expired()) then();
    };
}

void AdsManager::AfterRealtime(double seconds, std::function<void()> then) {
    assert(host_ && "an ad backend runs its delays on the facade's object");
    if (host_) host_->StartRoutine(RunAfterRealtime(seconds, WhileAlive(std::move(then))));
}

void AdsManager::ShowAdsReward(AdCallback callback, RewardPlaceID rewardPlaceID) {
    mHaveRewarded = false;
    mRewardedAdCallback = std::move(callback);
    mRewardPlaceID = rewardPlaceID;
    if (showPending_) return;  // the video already on its way answers the new request
    if (!IsRewardAdReady()) {
        if (ToastMgr::Exists()) ToastMgr::Instance().Show(kNoVideoMessage);
        if (auto answer = std::exchange(mRewardedAdCallback, nullptr)) answer(false);
        return;
    }
    showPending_ = true;
    auto present = WhileAlive([this] {
        showPending_ = false;
        PresentRewardAd();
    });
    if (API* api = API::I())
        api->ShowLoading(std::move(present));
    else
        present();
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
    mHaveRewarded = true;
}

void AdsManager::OnRewardedAdClicked() {
    TrackRewardStep(AnalyticParam::AdClicked);
}

void AdsManager::OnRewardedAdClosed() {
    MuteMaster(false);
    // The answer is bound now: a request made during the delay waits for its own video.
    if (auto answer = std::exchange(mRewardedAdCallback, nullptr))
        AfterRealtime(kRewardAnswerDelay,
                      [answer = std::move(answer), rewarded = mHaveRewarded] { answer(rewarded); });
    TrackRewardStep(AnalyticParam::AdHidden);
}

void AdsManager::OnRewardedAdShowFailed() {
    TrackRewardStep(AnalyticParam::AdFailedToDisplay);
    ++retryAttempt2;
    AfterRealtime(RetryDelay(retryAttempt2), [this] { LoadRewardAd(); });
    MuteMaster(false);
    if (auto answer = std::exchange(mRewardedAdCallback, nullptr)) answer(false);
}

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
