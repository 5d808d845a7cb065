/*
 * Turns ad placement ids into the texts used for them in ad reports. Each ToString overload here
 * holds a constant table in which a name's position is the placement's number, and hands it with
 * the id to one shared, bounds-checked lookup. The tables live in static storage and hold views of
 * string literals, so a returned view stays valid for the whole run and nothing is allocated. A
 * new placement therefore needs its enumerator and its table row at the same position.
 */
#include <array>

#include "services/ads/BannerPlaceID.h"
#include "services/ads/InterPlaceID.h"
#include "services/ads/RewardPlaceID.h"

namespace tikkel {
namespace {

// A placement's enumeration name, or "?" outside the list.
template <size_t N, class Id>
std::string_view NameIn(const std::array<std::string_view, N>& names, Id id) {
    // A negative number wraps to a huge size_t and fails the same single test as one past the end.
    // With the 11 interstitial names, Win (3) gives names[3], while 11 and -1 both give "?".
    const auto index = static_cast<size_t>(id);
    return index < names.size() ? names[index] : "?";
}

}  // namespace

std::string_view ToString(BannerPlaceID id) {
    // Banner names count from 0 in this order: number 2 gives "HomePanel" and 3 is already outside
    // the list.
    static constexpr std::array<std::string_view, 3> kNames = {"None", "PausePanel", "HomePanel"};
    return NameIn(kNames, id);
}

std::string_view ToString(InterPlaceID id) {
    // The size is written out, so an extra name fails to compile, but a missing one would leave an
    // empty view at the end instead of "?".
    static constexpr std::array<std::string_view, 11> kNames = {"None",
                                                                "SPL",
                                                                "GameOver",
                                                                "Win",
                                                                "BackHome",
                                                                "Lose",
                                                                "Replay",
                                                                "CloseSkillPopup",
                                                                "CloseSkinPopup",
                                                                "CloseHammerPopup",
                                                                "CloseCardTreasurePopup"};
    return NameIn(kNames, id);
}

std::string_view ToString(RewardPlaceID id) {
    // Rows follow the enumerator numbers 0 to 25. A row inserted near the top shifts the later
    // names, so TrySkill (20) would report as "UnlockSkinShop".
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
    return NameIn(kNames, id);
}

}  // namespace tikkel
