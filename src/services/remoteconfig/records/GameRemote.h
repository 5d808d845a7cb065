/*
 * Holds one record of switches and amounts, all off, zero or empty until a JSON text names them.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace tikkel {

// Rewards and switches of the meta-game (remote key "GameRemote").
struct GameRemote {
    bool NoInternetBlock = false;
    int32_t CoinGetInReward = 0;
    int32_t DiamondGetInReward = 0;
    // A list in the text replaces this one whole; the two are not merged.
    std::vector<int32_t> CoinWinMode;
    int32_t DiamondWinMode = 0;
    float SizeCameraGameplay = 0.0f;
    bool useAdsIngame = false;
    int32_t DiamondGetInGift = 0;
    bool useAppopenFloor = false;
    bool ShowMoregameVictory = false;
    int32_t BonusDiamondRewardAds = 0;
    int32_t MoreTimeLoseNormal = 0;
    int32_t CoinIngameValue = 0;
    int32_t DiamondIngameValue = 0;
};

}  // namespace tikkel
