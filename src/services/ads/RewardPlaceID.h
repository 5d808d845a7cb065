#pragma once

#include <string_view>

namespace tikkel {

// Where a rewarded-video request comes from; ad reports name the placement.
enum class RewardPlaceID {
    None = 0,
    GetCoinAds = 1,
    GetDiamondAds = 2,
    SpinAds = 3,
    X2SpinReward = 4,
    X2DailyReward = 5,
    SkipLevel = 6,
    X2RewardLosePopup = 7,
    Revive = 8,
    GetHeartAds = 9,
    GetItemAdsIngameHeart = 10,
    GetItemAdsIngameMagnet = 11,
    LotteryOpenBoxAds = 12,
    GetSkinRecuseAds = 13,
    OpenChestAds = 14,
    X2RewardOpenChest = 15,
    MoreHitHammerAds = 16,
    X2RewardHammer = 17,
    GetcoinInShopSkin = 18,
    UnlockSkinShop = 19,
    TrySkill = 20,
    TrySkillBattle = 21,
    GetSkinNewSkinVictory = 22,
    GetDiamondNewSkinVictory = 23,
    GetDiamondAdsMoreDiamond = 24,
    GetMoreTimeLose = 25,
};

// The enumeration name ("TrySkill"), or "?" outside the list.
std::string_view ToString(RewardPlaceID id);

}  // namespace tikkel
