/*
 * Converts event ids to names and back through one table in which a name's position is the id's
 * value.
 */
#include "framework/events/EventID.h"

#include <algorithm>
#include <array>

namespace tikkel {
namespace {

// The order must follow the enum: PauseGame is 1, so its name sits at index 1. Leaving out a name
// still compiles, shifts the names after it and leaves the last one empty, because the size is
// fixed at 45.
constexpr std::array<std::string_view, kEventIDCount> kNames = {
    "StartGame",
    "PauseGame",
    "ContinueGame",
    "ChangeSkin",
    "Victory",
    "Lose",
    "PlayerDead",
    "PlayerRevive",
    "StartTimeCountdown",
    "EndTimeCountdown",
    "UpdateData",
    "UpdateSkin",
    "WatchAd",
    "BannerShowing",
    "BuyRemoveAds",
    "BuySpecial",
    "SetMusic",
    "SetSound",
    "SetVibrate",
    "ActiveMagnet",
    "DeactiveMagnet",
    "CheckMagnet",
    "StopCheckMagnet",
    "PauseCharacter",
    "ContinuesCharacter",
    "ReviveBoat",
    "UpdateShopSkin",
    "CheckSidePully",
    "CheckStateAtkButton",
    "BuySpecialOffer",
    "SetupMenu",
    "BuySub",
    "UpdateSkill",
    "PrivateCollectObject",
    "SkinClick",
    "UpdatePlayerInfo",
    "LoseNoRevive",
    "MoreTime",
    "BoughtBlackFriday",
    "UpdateDiamondInProgress",
    "MissionCompleled",
    "SetupItemIngame",
    "DoneTutMiniTask",
    "ColliderWin",
    "SkillDummy",
};

}  // namespace

std::string EventIDName(EventID value) {
    const auto index = static_cast<int32_t>(value);
    // Valid indexes are 0 to 44; 45 gives the text "45", which EventIDFromName does not turn back
    // into an id.
    if (index < 0 || index >= kEventIDCount) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

std::optional<EventID> EventIDFromName(std::string_view name) {
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<EventID>(it - kNames.begin());
}

}  // namespace tikkel
