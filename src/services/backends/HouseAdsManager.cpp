#include "services/backends/HouseAdsManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/NetworkReachability.h"
#include "services/backends/HouseAdCard.h"

namespace tikkel {

HouseAdsManager::HouseAdsManager(HouseAdsSettings settings) : settings_(settings) {}

HouseAdsManager::~HouseAdsManager() {
    if (card_ && Engine::TryGet()) Destroy(&card_->gameObject());
}

void HouseAdsManager::Init(const ApiInfor&) {
    LoadRewardAd();
}

void HouseAdsManager::LoadRewardAd() {
    if (loaded_ || loading_ || card_) return;
    loading_ = true;
    AfterRealtime(settings_.loadSeconds, [this] { FinishLoad(); });
}

void HouseAdsManager::FinishLoad() {
    loading_ = false;
    if (settings_.failLoad || !NetworkReachability::IsReachable()) {
        ++loadFailures_;
        Log::Info("House ad: the rewarded video did not load");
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
    HouseAdCard& card = HouseAdCard::Build(settings_.countdownSeconds);
    card.onRewarded = WhileAlive([this] { OnRewardedAdReceivedReward(); });
    card.onClosed = WhileAlive([this] {
        card_.Reset();
        OnRewardedAdClosed();
        LoadRewardAd();
    });
    card_ = &card;
    OnRewardedAdOpened();
}

}  // namespace tikkel
