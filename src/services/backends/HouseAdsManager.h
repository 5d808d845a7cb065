#pragma once

#include "engine/core/Ref.h"
#include "services/ads/AdsManager.h"
#include "services/backends/HouseAdCard.h"
#include "services/backends/HouseAdsSettings.h"

namespace tikkel {

// The desktop's ad backend: the game's own house ads. Rewarded videos and interstitials are full-screen
// cards; each loads a moment after it is asked for (never without network) and is shown once. A video
// is earned when its countdown runs out and loads again once its card is closed; an interstitial loads
// again only when the next request finds none. The banner is a strip drawn in the UI's banner area, which
// the UI keeps out of. The settings can make loading or showing fail, for both kinds.
class HouseAdsManager : public AdsManager {
public:
    explicit HouseAdsManager(HouseAdsSettings settings = HouseAdsSettings::Load());
    ~HouseAdsManager() override;

    void Init(const ApiInfor& apiInfor) override;
    bool IsRewardAdReady() const override { return loaded_; }
    // Starts a load unless a video is ready or on its way; failures try again with a growing delay.
    void LoadRewardAd() override;
    bool IsInterAdReady() const override { return interLoaded_; }
    void LoadInterstitial() override;
    void ShowAdsBanner(BannerPosition position, BannerPlaceID bannerPlaceID) override;
    void HideAdsBanner() override;

    // Height of the banner strip in the UI's reference units (1080 high).
    static constexpr float kBannerHeight = 110.0f;

    const HouseAdsSettings& settings() const { return settings_; }
    // The card on screen, if any.
    HouseAdCard* card() const { return card_.Get(); }

protected:
    void PresentRewardAd() override;
    void PresentInterstitial() override;

private:
    void FinishLoad();
    void FinishInterstitialLoad();
    bool LoadFails() const;

    HouseAdsSettings settings_;
    bool loaded_ = false;
    bool loading_ = false;
    int loadFailures_ = 0;
    bool interLoaded_ = false;
    bool interLoading_ = false;
    Ref<HouseAdCard> card_;
};

}  // namespace tikkel
