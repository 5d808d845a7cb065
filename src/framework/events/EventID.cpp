#include "framework/events/EventID.h"

#include <array>
#include <string_view>

namespace tikkel {

std::string EventIDName(EventID value) {
    static constexpr std::array<std::string_view, kEventIDCount> names = {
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
    const auto index = static_cast<int32_t>(value);
    if (index < 0 || index >= kEventIDCount) return std::to_string(index);
    return std::string(names[static_cast<size_t>(index)]);
}

}  // namespace tikkel
