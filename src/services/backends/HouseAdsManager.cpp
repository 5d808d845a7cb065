/*
 * Plays the part of an ad network with the game's own cards: a load is a timed wait that then
 * succeeds or fails, and presenting builds a HouseAdCard whose callbacks are passed on as ad
 * events. Rewarded and interstitial ads keep separate load flags but share card_, the card on
 * screen. A rewarded load is tried again after a failure and started anew after a close, while an
 * interstitial needs another LoadInterstitial call.
 */
#include "services/backends/HouseAdsManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/NetworkReachability.h"
#include "framework/ui/CanvasManager.h"
#include "services/backends/HouseAdCard.h"
#include "services/backends/HouseBanner.h"

namespace tikkel {

HouseAdsManager::HouseAdsManager(HouseAdsSettings settings) : settings_(settings) {}

HouseAdsManager::~HouseAdsManager() {
    // Destroys the object without calling Close, so onClosed does not run while the manager is
    // being torn down.
    if (card_ && Engine::TryGet()) Destroy(&card_->gameObject());
}

void HouseAdsManager::Init(const ApiInfor&) {
    LoadRewardAd();
    LoadInterstitial();
}

// Asked when the wait ends, not when it starts, so a connection lost in between makes the load
// fail.
bool HouseAdsManager::LoadFails() const {
    return settings_.failLoad || !NetworkReachability::IsReachable();
}

void HouseAdsManager::LoadRewardAd() {
    // One load at a time, and none while an ad is ready or a card of either kind is up.
    if (loaded_ || loading_ || card_) return;
    loading_ = true;
    AfterRealtime(settings_.loadSeconds, [this] { FinishLoad(); });
}

void HouseAdsManager::FinishLoad() {
    loading_ = false;
    if (LoadFails()) {
        ++loadFailures_;
        Log::Info("House ad: the rewarded video did not load");
        // The count already includes this failure, so the first retry passes 1 to RetryDelay; a
        // successful load sets it back to 0.
        AfterRealtime(RetryDelay(loadFailures_), [this] { LoadRewardAd(); });
        return;
    }
    loadFailures_ = 0;
    loaded_ = true;
}

void HouseAdsManager::PresentRewardAd() {
    loaded_ = false;  // a video is shown once
    if (settings_.failShow) {
        OnRewardedAdShowFailed();
        return;
    }
    HouseAdCard& card = HouseAdCard::Build(HouseAdCard::Kind::Rewarded, settings_.countdownSeconds);
    card.onRewarded = WhileAlive([this] { OnRewardedAdReceivedReward(); });
    card.onClosed = WhileAlive([this] {
        // Cleared first, since LoadRewardAd returns at once while card_ is set. This runs with or
        // without a reward, as the card can be closed early.
        card_.Reset();
        OnRewardedAdClosed();
        LoadRewardAd();
    });
    card_ = &card;
    OnRewardedAdOpened();
}

void HouseAdsManager::LoadInterstitial() {
    if (interLoaded_ || interLoading_) return;
    interLoading_ = true;
    AfterRealtime(settings_.loadSeconds, [this] { FinishInterstitialLoad(); });
}

void HouseAdsManager::FinishInterstitialLoad() {
    interLoading_ = false;
    if (LoadFails()) {
        Log::Info("House ad: the interstitial did not load");
        OnInterstitialLoadFailed();
        return;
    }
    interLoaded_ = true;
    OnInterstitialReady();
}

void HouseAdsManager::PresentInterstitial() {
    interLoaded_ = false;  // shown once; the next request that finds none starts a load
    if (settings_.failShow) {
        OnInterstitialShowFailed();
        return;
    }
    HouseAdCard& card = HouseAdCard::Build(HouseAdCard::Kind::Interstitial, 0.0);
    card.onClosed = WhileAlive([this] {
        card_.Reset();
        OnInterstitialClosed();
    });
    card_ = &card;
    OnInterstitialOpened();
}

void HouseAdsManager::ShowAdsBanner(BannerPosition position, BannerPlaceID bannerPlaceID) {
    AdsManager::ShowAdsBanner(position, bannerPlaceID);
    // The click handler is made once, here, and kept inside the draw callback, which passes it on
    // with the strip it is given.
    CanvasManager::ReserveBanner({.top = position == BannerPosition::Top,
                                  .height = kBannerHeight,
                                  .draw = [clicked = WhileAlive([this] { OnBannerClicked(); })](
                                              RectTransform& strip) { DrawHouseBanner(strip, clicked); }});
}

void HouseAdsManager::HideAdsBanner() {
    CanvasManager::ReleaseBanner();
}

}  // namespace tikkel
