#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "data/save/NightGamePlayData.h"
#include "data/save/PersonalCardOpenedRewardCountData.h"
#include "data/save/PersonalItemData.h"
#include "data/save/SkillData.h"
#include "data/save/SkinProgressData.h"
#include "data/types/ModeGameType.h"
#include "data/types/SkillNameType.h"

namespace tikkel {

// The player's whole persistent state. The field order is the order of the members in the save
// file's JSON, so it must not change; new fields go at the end. Reserved fields keep their defaults.
// Lists of sub-records are deques so that an entry handed out stays put when others are added.
struct GameDataSave {
    bool FirstOpen = false;
    bool FirstPlay = false;
    bool Rated = false;
    bool RemoveAds = false;
    bool BoughtBlackFridayReward = false;
    bool GDPR = true;
    bool GDPRShowed = false;
    int32_t Coin = 0;
    int32_t Diamond = 0;
    int32_t CurrentLevel = 0;
    int32_t LevelUnlocked = 0;
    ModeGameType CurrentNight = ModeGameType::Night1;
    int32_t CountGamePlay = 0;
    int32_t CountGoBackHome = 0;
    int32_t CountWinShowMoreDiamond = 0;
    int32_t CurrentLevelRunMode = 0;
    std::deque<NightGamePlayData> ListNightGamePlayData;
    bool MuteAll = false;
    bool Music = true;
    bool SoundFX = true;
    bool Vibrate = true;
    float MasterVolume = 1.0f;
    float MusicVolume = 1.0f;
    float SoundFXVolume = 1.0f;
    int32_t skinSelectedID = 0;
    int32_t trySkinSelectedID = -1;
    std::vector<int32_t> listSkinUnlocked{0};
    int32_t lastSkinSelectedID = -1;
    std::deque<SkinProgressData> ListSkinAdsProgressData;
    int32_t CountRewardLottery = 0;
    int32_t LevelShowLottery = 0;
    int32_t indexOfDayDaily = 0;
    int32_t dayClamReward = 0;
    int32_t day = 0;
    int32_t firstDay = 0;
    std::deque<PersonalItemData> ListPersonalItemData;
    std::vector<int32_t> listSkinIDAddedPersonal{0};
    std::vector<int32_t> ListWeaponSkinIDAddedPersonal{0};
    std::deque<PersonalCardOpenedRewardCountData> ListPersonalCardOpenedRewardCountData;
    std::string timeResetPersonal;
    bool FirstTimeOpenSpin = false;
    float StartAngleSpin = 22.5f;
    std::string TimeSpin;
    int32_t IdSkinSpin = -1;
    int32_t IdWeaponSkinSpin = -1;
    bool BoughtSpecialPack = false;
    std::string TimePackOffer;
    std::string SubDate;
    std::deque<SkillData> ListSkillData;
    std::string PlayerName = "Player 0";
    SkillNameType SkillBattleSelected = SkillNameType::None;
    std::vector<SkillNameType> ListSkillBattleUnlocked;
    int32_t ProgressSkinVictoryCurrentCount = 0;
    std::vector<int32_t> ListIdSkinVictoryProgressDisplayed;
    int32_t CurrentChallengeLevel = 0;

    bool operator==(const GameDataSave&) const = default;
};

}  // namespace tikkel
