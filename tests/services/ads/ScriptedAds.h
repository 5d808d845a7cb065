#pragma once

#include <vector>

#include "services/ads/AdsManager.h"

namespace tikkel::test {

// What a rewarded video answers, and where each one was asked from.
struct AdAnswers {
    bool watched = true;
    std::vector<RewardPlaceID> asked;
    std::vector<InterPlaceID> interstitials;  // asked for; none shows
};

// An ad backend that answers every rewarded video at once, as the test says, and has no interstitial.
class ScriptedAds : public AdsManager {
public:
    explicit ScriptedAds(AdAnswers& answers) : answers_(answers) {}
    void ShowAdsReward(AdCallback callback, RewardPlaceID place) override {
        answers_.asked.push_back(place);
        if (callback) callback(answers_.watched);
    }
    void ShowAdsInterstitial(AdCallback callback, InterPlaceID place, int) override {
        answers_.interstitials.push_back(place);
        if (callback) callback(false);
    }

private:
    AdAnswers& answers_;
};

}  // namespace tikkel::test
