#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tikkel {

// Game-wide events; the value is the dispatcher's key and part of the game's data contract.
enum class EventID : int32_t {
    StartGame = 0,
    PauseGame = 1,
    ContinueGame = 2,
    ChangeSkin = 3,
    Victory = 4,
    Lose = 5,
    PlayerDead = 6,
    PlayerRevive = 7,
    StartTimeCountdown = 8,
    EndTimeCountdown = 9,
    UpdateData = 10,
    UpdateSkin = 11,
    WatchAd = 12,
    BannerShowing = 13,
    BuyRemoveAds = 14,
    BuySpecial = 15,
    SetMusic = 16,
    SetSound = 17,
    SetVibrate = 18,
    ActiveMagnet = 19,
    DeactiveMagnet = 20,
    CheckMagnet = 21,
    StopCheckMagnet = 22,
    PauseCharacter = 23,
    ContinuesCharacter = 24,
    ReviveBoat = 25,
    UpdateShopSkin = 26,
    CheckSidePully = 27,
    CheckStateAtkButton = 28,
    BuySpecialOffer = 29,
    SetupMenu = 30,
    BuySub = 31,
    UpdateSkill = 32,
    PrivateCollectObject = 33,
    SkinClick = 34,
    UpdatePlayerInfo = 35,
    LoseNoRevive = 36,
    MoreTime = 37,
    BoughtBlackFriday = 38,
    UpdateDiamondInProgress = 39,
    MissionCompleled = 40,
    SetupItemIngame = 41,
    DoneTutMiniTask = 42,
    ColliderWin = 43,
    SkillDummy = 44,
};

inline constexpr int32_t kEventIDCount = 45;

// The member's name ("PauseGame"); the number for a value outside the list.
std::string EventIDName(EventID value);
// The member of that name (as dumps and scripts write it); nothing for a name outside the list.
std::optional<EventID> EventIDFromName(std::string_view name);

}  // namespace tikkel
