#include "services/ads/API.h"

#include <utility>

#include "data/GameData.h"
#include "engine/system/Log.h"
#include "engine/system/NetworkReachability.h"
#include "framework/events/EventDispatcher.h"
#include "services/settings/OrvaneSettings.h"

namespace tikkel {

void API::Awake() {
    ManualSingletonMono<API>::Awake();
    const OrvaneSettings& settings = OrvaneSettings::Get();
    ApiInforAndroid.UseGDPR = settings.useGDPR;
    ApiInforAndroid.IsUseBanner = settings.isUseBanner;
    apiInfor = ApiInforAndroid;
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
    adsManager_->ShowAdsReward([this](bool success) { CallbackRewardVideo(success); }, rewardPlaceID);
}

bool API::IsRewardLoaded() const {
    return !HasTurnOffInternet() && adsManager_->IsRewardAdReady();
}

void API::CallbackRewardVideo(bool success) {
    // The callback may ask for the next video: hand over the one being answered first.
    auto callback = std::exchange(onRewardSuccess_, nullptr);
    if (callback) callback(success);
}

}  // namespace tikkel
