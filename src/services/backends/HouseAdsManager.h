#pragma once

#include "engine/core/Ref.h"
#include "services/ads/AdsManager.h"
#include "services/backends/HouseAdCard.h"
#include "services/backends/HouseAdsSettings.h"

namespace tikkel {

// The desktop's ad backend: rewarded videos are the game's own house-ad card. A video loads a moment
// after it is asked for (never without network), shows as the card, is earned when its countdown
// runs out and loads again once the card is closed. The settings can make loading or showing fail.
class HouseAdsManager : public AdsManager {
public:
    explicit HouseAdsManager(HouseAdsSettings settings = HouseAdsSettings::Load());
    ~HouseAdsManager() override;

    void Init(const ApiInfor& apiInfor) override;
    bool IsRewardAdReady() const override { return loaded_; }
    // Starts a load unless a video is ready or on its way; failures try again with a growing delay.
    void LoadRewardAd() override;

    const HouseAdsSettings& settings() const { return settings_; }
    // The card on screen, if any.
    HouseAdCard* card() const { return card_.Get(); }

protected:
    void PresentRewardAd() override;

private:
    void FinishLoad();

    HouseAdsSettings settings_;
    bool loaded_ = false;
    bool loading_ = false;
    int loadFailures_ = 0;
    Ref<HouseAdCard> card_;
};

}  // namespace tikkel
