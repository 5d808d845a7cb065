/*
 * Looks up the name of a rewarded-video placement by using the enumerator's number as an index
 * into a constant table. The result is a view of a string literal, so callers may keep it without
 * owning it. Numbers without a row give "?" rather than an error, which lets callers build log or
 * report text without checking the id first.
 */
#include "services/ads/RewardPlaceID.h"

#include <array>

namespace tikkel {

std::string_view ToString(RewardPlaceID id) {
    // The table must stay in enumerator order, since nothing ties a name to its number but its
    // position: GetHeartAds is 9 and its text is the tenth entry.
    static constexpr std::array<std::string_view, 26> kNames = {"None",
                                                                "GetCoinAds",
                                                                "GetDiamondAds",
                                                                "SpinAds",
                                                                "X2SpinReward",
                                                                "X2DailyReward",
                                                                "SkipLevel",
                                                                "X2RewardLosePopup",
                                                                "Revive",
                                                                "GetHeartAds",
                                                                "GetItemAdsIngameHeart",
                                                                "GetItemAdsIngameMagnet",
                                                                "LotteryOpenBoxAds",
                                                                "GetSkinRecuseAds",
                                                                "OpenChestAds",
                                                                "X2RewardOpenChest",
                                                                "MoreHitHammerAds",
                                                                "X2RewardHammer",
                                                                "GetcoinInShopSkin",
                                                                "UnlockSkinShop",
                                                                "TrySkill",
                                                                "TrySkillBattle",
                                                                "GetSkinNewSkinVictory",
                                                                "GetDiamondNewSkinVictory",
                                                                "GetDiamondAdsMoreDiamond",
                                                                "GetMoreTimeLose"};
    // The unsigned cast lets one comparison cover both ends: 25 gives "GetMoreTimeLose", 26 fails
    // the test, and -1 becomes the largest size_t and fails it too.
    const auto index = static_cast<std::size_t>(id);
    return index < kNames.size() ? kNames[index] : "?";
}

}  // namespace tikkel
