#include "services/ads/API.h"

#include <utility>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/system/Log.h"
#include "engine/system/NetworkReachability.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/ToastMgr.h"
#include "services/ads/AdLoadingOverlay.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/settings/OrvaneSettings.h"

namespace tikkel {
namespace {

constexpr std::string_view kRewardMessage = "奖励成功";

Routine AfterRealtime(double seconds, std::function<void()> then) {
    co_await WaitForSecondsRealtime{seconds};
    then();
}

// The diamonds every watched video adds on top of its placement's own reward.
int32_t BonusDiamondRewardAds() {
    if (!RemoteConfig::Exists()) return 0;
    const RemoteConfig& remote = RemoteConfig::Instance();
    return RemoteConfig::Read(remote.gameRemote, remote.gameRemoteDF).BonusDiamondRewardAds;
}

}  // namespace

void API::Awake() {
    ManualSingletonMono<API>::Awake();
    const OrvaneSettings& settings = OrvaneSettings::Get();
    ApiInforAndroid.UseGDPR = settings.useGDPR;
    ApiInforAndroid.IsUseBanner = settings.isUseBanner;
    ApiInforAndroid.TimeLoading = settings.timeLoading;
    apiInfor = ApiInforAndroid;
    if (!adsManager_) SetAdsManager(std::make_unique<AdsManager>());
    loadingObj = &BuildAdLoadingOverlay();
    loadingObj->SetActive(false);
}

void API::Start() {
    InitAds();
    StartRoutine(AfterRealtime(kInitRetrySeconds, [this] { InitAds(); }));
}

void API::OnDestroy() {
    if (loadingObj) Destroy(loadingObj.Get());
    ManualSingletonMono<API>::OnDestroy();
}

void API::SetAdsManager(std::unique_ptr<AdsManager> manager) {
    adsManager_ = std::move(manager);
    adsManager_->SetHost(this);
    if (finishSetData) adsManager_->Init(apiInfor);
}

bool API::CanShowGDPR() {
    if (const API* api = I()) return api->apiInfor.UseGDPR;
    return OrvaneSettings::Get().useGDPR;
}

bool API::HasTurnOffInternet() {
    return !NetworkReachability::IsReachable();
}

void API::InitAds() {
    const GameData* data = GameData::I();
    if (!data || finishSetData) return;
    // With consent asked, nothing starts until it has been answered; the consent panel calls again.
    if (apiInfor.UseGDPR && !data->GDPRShowed()) return;
    adsManager_->Init(apiInfor);
    finishSetData = true;
    Log::Info("Ads initialised");
}

// No ad backend draws a banner yet: the facade keeps its bookkeeping so the game reacts as it will.
void API::ShowBanner(BannerPosition, BannerPlaceID) {
    if (!apiInfor.IsUseBanner || HasTurnOffInternet()) return;
    IsBannerShowing = true;
    EventDispatcher::PostEvent(EventID::BannerShowing, this, true);
}

void API::HideBanner() {
    IsBannerShowing = false;
    EventDispatcher::PostEvent(EventID::BannerShowing, this, false);
}

void API::ShowReward(std::function<void(bool)> callBack, RewardPlaceID rewardPlaceID) {
    onRewardSuccess_ = std::move(callBack);
    const uint64_t request = ++rewardRequest_;
    if (TrackingManager::Exists())
        TrackingManager::Instance().TrackEvent(AnalyticEvent::RewardVideoAd,
                                               AnalyticParameters{{std::string(AnalyticParam::AdRequest),
                                                                   std::string(ToString(rewardPlaceID))}});
    adsManager_->ShowAdsReward(
        [this, request](bool success) {
            if (request == rewardRequest_) CallbackRewardVideo(success);
        },
        rewardPlaceID);
}

bool API::IsRewardLoaded() const {
    return !HasTurnOffInternet() && adsManager_->IsRewardAdReady();
}

void API::ShowLoading(std::function<void()> onClosed) {
    if (loadingObj) loadingObj->SetActive(true);
    StartRoutine(AfterRealtime(apiInfor.TimeLoading, [this, onClosed = std::move(onClosed)] {
        if (loadingObj) loadingObj->SetActive(false);
        if (onClosed) onClosed();
    }));
}

void API::CallbackRewardVideo(bool success) {
    if (loadingObj) loadingObj->SetActive(false);
    // The callback may ask for the next video: hand over the one being answered first.
    auto callback = std::exchange(onRewardSuccess_, nullptr);
    if (!success) {
        if (callback) callback(false);
        return;
    }
    if (const int32_t bonus = BonusDiamondRewardAds(); bonus >= 1) {
        if (GameData* data = GameData::I()) data->AddDiamond(bonus);
        if (TrackingManager::Exists())
            TrackingManager::Instance().TrackDiamondEarn(bonus, AnalyticPlacement::RewardAds);
    }
    if (callback) callback(true);
    if (ToastMgr::Exists()) ToastMgr::Instance().Show(kRewardMessage);
    EventDispatcher::PostEvent(EventID::UpdateData, this);
}

}  // namespace tikkel
