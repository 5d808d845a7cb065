#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/GameDataAudioSettings.h"
#include "data/StatsCharacter.h"
#include "data/catalogues/ItemsIngameData.h"
#include "data/catalogues/MapModeResourceData.h"
#include "data/catalogues/MissionIngameData.h"
#include "data/catalogues/SkillInfoData.h"
#include "data/catalogues/SkinResourceData.h"
#include "data/save/GameDataSave.h"
#include "engine/routine/Routine.h"
#include "engine/system/Preferences.h"
#include "framework/save/ISaveData.h"
#include "framework/singletons/ManualSingletonMono.h"

namespace tikkel {

// The one way the game reads and changes the player's progress. It owns the live save record,
// registers it with the save-game manager, loads it when created and writes the whole file after
// every change. It exists only once made (GameData::I() is null before), on an object kept across
// scenes; everything that reads the player's data relies on it having been made first.
class GameData : public ManualSingletonMono<GameData>, public ISaveData {
public:
    // Remote records are served by a layer above this one, which plugs its readers in at start.
    // A reader gives nothing when its record cannot be read; then the built-in default is used.
    struct RemoteRecordReaders {
        std::function<std::optional<std::string>()> liveListNamePlayer;
        std::function<std::optional<std::string>()> defaultListNamePlayer;
        std::function<std::optional<std::vector<int32_t>>()> liveListTotalSkin;
        std::function<std::optional<std::vector<int32_t>>()> defaultListTotalSkin;
    };
    static inline RemoteRecordReaders remoteRecords;

    // Tuning constants of the match; none is saved.
    static constexpr int32_t TotalLevel = 5;
    static constexpr int32_t TotalMaps = 10;
    static constexpr int32_t CharacterInGame = 20;
    static constexpr int32_t TimeToOpenArrowTarget = 20;
    static constexpr int32_t TotalLevelRunMode = 30;
    static constexpr std::array<int32_t, 4> NightTargetObjects{6, 5, 9, 1};
    static constexpr std::array<int32_t, 4> Night_ratio_Intelligence{10, 5, 5, 5};
    static constexpr int32_t MaxCountSkinProgressVictory = 3;
    static constexpr int32_t MaxCountWinShowMoreDiamond = 5;
    static inline std::vector<std::string> ListNamePlayerRandom;
    static constexpr int32_t diamondChallengeMode = 5;
    // Shuffled in place each time a level deals out its random tasks.
    static inline std::array<int32_t, 7> MissionRandom{1, 2, 3, 4, 5, 6, 11};
    static constexpr std::array<int32_t, 4> LevelNormal{1, 2, 4, 5};
    static constexpr std::array<int32_t, 2> LevelTrain{3, 6};
    static constexpr std::array<int32_t, 2> LevelRun{8, 9};
    // Losses in a row since the app started.
    static inline int32_t CountLoseMode = 0;
    static constexpr int32_t CoinInGameValue = 10;
    static constexpr int32_t DiamondInGameValue = 1;
    static const std::vector<int32_t> ListIdSkin;
    static const std::vector<int32_t> ListIdBotSkin;

    // Shared waits in seconds of game time.
    static constexpr WaitForSeconds delay_opendoor{5.0};
    static constexpr WaitForSeconds delay_switchCamera{1.8};
    static constexpr WaitForSeconds delay_setcolorWithPlushor{0.28};
    static constexpr WaitForSeconds delay_setcolorWithSpindla{0.45};
    static constexpr WaitForSeconds delay_timeCooldowngame{1.0};
    static constexpr WaitForSeconds delay_timeCloseHolepipe{5.0};
    static constexpr WaitForSeconds delay_completeMission{2.5};
    static constexpr WaitForSeconds delay_hideCabinetAI{2.5};
    static constexpr WaitForSeconds delay_colordonemission{2.0};
    static constexpr WaitForSeconds delay_showWinpopup{1.5};
    static constexpr WaitForSeconds delay_showLosepopup{1.5};
    static constexpr WaitForSeconds delay_stunnedcharacter{2.0};
    static WaitForSeconds DelayOpenDoor() { return delay_opendoor; }
    static WaitForSeconds DelaySwitchCam() { return delay_switchCamera; }
    static WaitForSeconds DelayOffColorWithPlushor() { return delay_setcolorWithPlushor; }
    static WaitForSeconds DelayOffColorWithSpindla() { return delay_setcolorWithSpindla; }
    static WaitForSeconds TimeCooldownGame() { return delay_timeCooldowngame; }
    static WaitForSeconds TimeCloseHolePipe() { return delay_timeCloseHolepipe; }
    static WaitForSeconds DelayCompleteMission() { return delay_completeMission; }
    static WaitForSeconds DelayHideCabinetAI() { return delay_hideCabinetAI; }
    static WaitForSeconds DelayColorDoneMission() { return delay_colordonemission; }
    static WaitForSeconds DelayShowWinpopup() { return delay_showWinpopup; }
    static WaitForSeconds DelayShowLosepopup() { return delay_showLosepopup; }
    static WaitForSeconds DelayStunnedCharacter() { return delay_stunnedcharacter; }

    GameDataSave Data;
    // A display copy: only its Coin and Diamond are used, by reward animations counting up.
    GameDataSave DataFake;
    StatsCharacter statsCharacter;
    // Catalogue references, set by the scene that makes the service.
    const SkinResourceData* skinResourceData = nullptr;
    const SkinResourceData* avatarResourceData = nullptr;
    const SkinResourceData* weaponSkinResourceData = nullptr;
    const SkillInfoData* skillInfoData = nullptr;
    const SkillInfoData* skillBattleInfoData = nullptr;
    const MissionIngameData* missionIngameData = nullptr;
    const ItemsIngameData* itemsIngameData = nullptr;
    const MapModeResourceData* mapModeResourceData = nullptr;
    int32_t TimeTotalSpecial = 72;

    void Awake() override;
    // Hands the saved volumes to the audio manager, when there is one.
    void Start() override;
    void OnDestroy() override;

    void LoadData();
    void Save();
    void SaveData();
    void LoadStatsChar();
    void LoadAsset();

    // The save provider's side.
    std::string GetData() override;
    // A stored record with more members of the wrong type than this is refused as damaged.
    static constexpr size_t kMostWrongMembersRepaired = 1;
    bool SetData(const std::string& data) override;
    void OnAllDataLoaded() override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool value) override { dataChanged_ = value; }

    // Display currency; setting it never saves.
    int32_t CoinFake() const { return DataFake.Coin; }
    void SetCoinFake(int32_t value) { DataFake.Coin = value; }
    int32_t DiamondFake() const { return DataFake.Diamond; }
    void SetDiamondFake(int32_t value) { DataFake.Diamond = value; }
    void UpdateDataFake();

    // Properties: each setter writes the record and saves, unless noted.
    bool FirstOpen() const { return Data.FirstOpen; }
    void SetFirstOpen(bool value) { Store(Data.FirstOpen, value); }
    bool FirstPlay() const { return Data.FirstPlay; }
    void SetFirstPlay(bool value) { Store(Data.FirstPlay, value); }
    bool RemoveAds() const { return Data.RemoveAds; }
    void SetRemoveAds(bool value) { Store(Data.RemoveAds, value); }
    bool BoughtBlackFridayReward() const { return Data.BoughtBlackFridayReward; }
    void SetBoughtBlackFridayReward(bool value) { Store(Data.BoughtBlackFridayReward, value); }
    bool GDPR() const { return Data.GDPR; }
    void SetGDPR(bool value) { Store(Data.GDPR, value); }
    bool GDPRShowed() const { return Data.GDPRShowed; }
    void SetGDPRShowed(bool value) { Store(Data.GDPRShowed, value); }
    bool Rated() const { return Data.Rated; }
    void SetRated(bool value) { Store(Data.Rated, value); }
    bool MuteAll() const { return Data.MuteAll; }
    void SetMuteAll(bool value) { Store(Data.MuteAll, value); }
    bool Vibrate() const { return Data.Vibrate; }
    void SetVibrate(bool value) { Store(Data.Vibrate, value); }
    bool Music() const { return Data.Music; }
    void SetMusic(bool value) { Store(Data.Music, value); }
    bool SoundFX() const { return Data.SoundFX; }
    void SetSoundFX(bool value) { Store(Data.SoundFX, value); }
    bool BoughtSpecialPack() const { return Data.BoughtSpecialPack; }
    void SetBoughtSpecialPack(bool value) { Store(Data.BoughtSpecialPack, value); }
    bool FirstTimeOpenSpin() const { return Data.FirstTimeOpenSpin; }
    void SetFirstTimeOpenSpin(bool value) { Store(Data.FirstTimeOpenSpin, value); }

    int32_t Coin() const { return Data.Coin; }
    void SetCoin(int32_t value) { Store(Data.Coin, value); }
    int32_t Diamond() const { return Data.Diamond; }
    void SetDiamond(int32_t value) { Store(Data.Diamond, value); }
    // The largest balance the save holds: a grant beyond it stops there.
    static constexpr int32_t kMaxBalance = std::numeric_limits<int32_t>::max();
    static int32_t SaturatingAdd(int32_t balance, int32_t amount) {
        return amount > kMaxBalance - balance ? kMaxBalance : balance + amount;
    }
    // Grants to the saved balance (and saves), up to kMaxBalance; a negative amount is refused (false).
    bool AddCoin(int32_t amount) { return AddTo(Data.Coin, amount); }
    bool AddDiamond(int32_t amount) { return AddTo(Data.Diamond, amount); }
    // The same for the display balance, which never saves.
    bool AddCoinFake(int32_t amount) { return AddTo(DataFake.Coin, amount, false); }
    bool AddDiamondFake(int32_t amount) { return AddTo(DataFake.Diamond, amount, false); }
    // The player's switch against moving effects (rewards land at once, without their fly-in); kept in
    // the settings store beside the window's, not in the progress record.
    static constexpr const char* kReduceMotionKey = "ReduceMotion";
    static bool ReduceMotion() { return Preferences::GetInt(kReduceMotionKey) == 1; }
    // Also stills every camera shake, at once and from the next start on.
    static void SetReduceMotion(bool on);
    // Battery saving: a lower frame cap and the night's lighting drawn cheaper; kept beside reduce motion.
    static constexpr const char* kBatterySaverKey = "BatterySaver";
    static bool BatterySaver() { return Preferences::GetInt(kBatterySaverKey) == 1; }
    static void SetBatterySaver(bool on);
    ModeGameType CurrentNight() const { return Data.CurrentNight; }
    void SetCurrentNight(ModeGameType value) { Store(Data.CurrentNight, value); }
    int32_t CountGamePlay() const { return Data.CountGamePlay; }
    void SetCountGamePlay(int32_t value) { Store(Data.CountGamePlay, value); }
    int32_t CountGoBackHome() const { return Data.CountGoBackHome; }
    void SetCountGoBackHome(int32_t value) { Store(Data.CountGoBackHome, value); }
    int32_t CurrentLevel() const { return Data.CurrentLevel; }
    void SetCurrentLevel(int32_t value) { Store(Data.CurrentLevel, value); }
    int32_t CountWinShowMoreDiamond() const { return Data.CountWinShowMoreDiamond; }
    void SetCountWinShowMoreDiamond(int32_t value) { Store(Data.CountWinShowMoreDiamond, value); }
    int32_t CurrentLevelRunMode() const { return Data.CurrentLevelRunMode; }
    void SetCurrentLevelRunMode(int32_t value) { Store(Data.CurrentLevelRunMode, value); }
    int32_t CountRewardLottery() const { return Data.CountRewardLottery; }
    void SetCountRewardLottery(int32_t value) { Store(Data.CountRewardLottery, value); }
    int32_t LevelShowLottery() const { return Data.LevelShowLottery; }
    void SetLevelShowLottery(int32_t value) { Store(Data.LevelShowLottery, value); }
    int32_t IdSkinSpin() const { return Data.IdSkinSpin; }
    void SetIdSkinSpin(int32_t value) { Store(Data.IdSkinSpin, value); }
    int32_t IdWeaponSkinSpin() const { return Data.IdWeaponSkinSpin; }
    void SetIdWeaponSkinSpin(int32_t value) { Store(Data.IdWeaponSkinSpin, value); }
    int32_t ProgressSkinVictoryCurrentCount() const { return Data.ProgressSkinVictoryCurrentCount; }
    void SetProgressSkinVictoryCurrentCount(int32_t value) {
        Store(Data.ProgressSkinVictoryCurrentCount, value);
    }
    int32_t LevelUnlocked() const { return Data.LevelUnlocked; }
    // Never above TotalLevel.
    void SetLevelUnlocked(int32_t value) { Store(Data.LevelUnlocked, std::min(value, TotalLevel)); }
    int32_t LevelCurrentChallenge() const { return Data.CurrentChallengeLevel; }
    // Does not save.
    void SetLevelCurrentChallenge(int32_t value) { Data.CurrentChallengeLevel = value; }
    int32_t FirstDay() const { return Data.firstDay; }
    void SetFirstDay(int32_t value) { Store(Data.firstDay, value); }
    int32_t Day() const { return Data.day; }
    void SetDay(int32_t value) { Store(Data.day, value); }
    int32_t IndexOfDayDaily() const { return Data.indexOfDayDaily; }
    void SetIndexOfDayDaily(int32_t value) { Store(Data.indexOfDayDaily, value); }
    int32_t DayClamReward() const { return Data.dayClamReward; }
    void SetDayClamReward(int32_t value) { Store(Data.dayClamReward, value); }
    int32_t SkinSelectedID() const { return Data.skinSelectedID; }
    void SetSkinSelectedID(int32_t value) { Store(Data.skinSelectedID, value); }
    int32_t LastSkinSelectedID() const { return Data.lastSkinSelectedID; }
    void SetLastSkinSelectedID(int32_t value) { Store(Data.lastSkinSelectedID, value); }
    int32_t TrySkinSelectedID() const { return Data.trySkinSelectedID; }
    void SetTrySkinSelectedID(int32_t value) { Store(Data.trySkinSelectedID, value); }
    SkillNameType BattleSkillSelected() const { return Data.SkillBattleSelected; }
    void SetBattleSkillSelected(SkillNameType value) { Store(Data.SkillBattleSelected, value); }

    float MasterVolume() const { return Data.MasterVolume; }
    void SetMasterVolume(float value) { Store(Data.MasterVolume, value); }
    float MusicVolume() const { return Data.MusicVolume; }
    void SetMusicVolume(float value) { Store(Data.MusicVolume, value); }
    float SoundFXVolume() const { return Data.SoundFXVolume; }
    void SetSoundFXVolume(float value) { Store(Data.SoundFXVolume, value); }
    float StartAngleSpin() const { return Data.StartAngleSpin; }
    void SetStartAngleSpin(float value) { Store(Data.StartAngleSpin, value); }

    // The longest name a player can give, in characters whatever their bytes; a longer stored one is cut.
    static constexpr size_t kPlayerNameLength = 16;
    const std::string& PlayerName() const { return Data.PlayerName; }
    void SetPlayerName(std::string value) { Store(Data.PlayerName, std::move(value)); }
    // False while the saved name is still the record's own default ("Player 0"), which no player chose.
    bool HasChosenName() const;
    // The name a screen shows: the chosen one, else the game's word for a player in the player's language.
    std::string ShownPlayerName() const;
    static constexpr const char* kUnnamedPlayer = "玩家";
    const std::string& TimeResetPersonal() const { return Data.timeResetPersonal; }
    void SetTimeResetPersonal(std::string value) { Store(Data.timeResetPersonal, std::move(value)); }
    const std::string& TimeSpin() const { return Data.TimeSpin; }
    void SetTimeSpin(std::string value) { Store(Data.TimeSpin, std::move(value)); }
    const std::string& TimePackOffer() const { return Data.TimePackOffer; }
    void SetTimePackOffer(std::string value) { Store(Data.TimePackOffer, std::move(value)); }
    const std::string& SubDate() const { return Data.SubDate; }
    void SetSubDate(std::string value) { Store(Data.SubDate, std::move(value)); }

    // Skins.
    void UnlockSkin(int32_t id);
    void LockSkin(int32_t id);
    bool CheckSkinUnlock(int32_t id) const;
    bool CheckSkinSelected(int32_t id) const { return id == Data.skinSelectedID; }
    // Skin ids of the skin record's full list that the player does not own, in that order.
    std::vector<int32_t> ListIdSkinLock() const;
    // Entries returned by pointer are the live ones, null when there is none; they stay valid while
    // others are added.
    SkinProgressData* GetSkinAdsProgressData(int32_t id);
    // An existing entry only changes in memory; a new one is appended and saved.
    void SetSkinAdsProgressData(const SkinProgressData& entry);

    // Personal rewards.
    void AddListSkinIDPersonal(int32_t id);
    bool IsAddedListSkinIDPersonal(int32_t id) const;
    void AddListWeaponSkinIDPersonal(int32_t id);
    bool IsAddedListWeaponSkinIDPersonal(int32_t id) const;
    void SetPresonalItemData(const PersonalItemData& item);
    PersonalItemData* GetPersonalItemData(int32_t id);
    void SetPersonalCardOpenedRewardCountData(const PersonalCardOpenedRewardCountData& item);
    PersonalCardOpenedRewardCountData* GetPersonalCardOpenedRewardItemData(int32_t id);
    void ResetListPersonalItemData();
    std::deque<PersonalItemData>& ListPersonalItemData() { return Data.ListPersonalItemData; }

    // Skills.
    bool IsSkillUnlocked(int32_t id) const;
    bool IsSkillUnlocked(SkillNameType type) const;
    void SetSkillData(const SkillData& data);
    SkillData* GetSkillData(int32_t id);
    SkillData* GetSkillData(SkillNameType type);
    // One level up, unless the skill is not owned or already at the catalogue's maximum.
    void UpgradeSkill(int32_t id);
    void UpgradeSkill(SkillNameType type);
    void UnlockSkillBattle(SkillNameType type);
    bool IsSkillBattleUnlocked(SkillNameType type) const;

    // Victory skin progress.
    bool IsSkinVictoryProgressDisplayed(int32_t id) const;
    void SetSkinVictoryProgressDisplay(int32_t id);
    void ClearSkinVictoryProgressDisplay();

    // Nights: the entry of a night is made (and saved) the first time it is asked for; callers change
    // it in place and save with SetNightGamePlayData.
    NightGamePlayData& GetNightGamePlayData(ModeGameType modeGameType);
    void SetNightGamePlayData(const NightGamePlayData& entry);
    static ModeGameType IndexOfModeGameType(ModeGameType mode) { return mode; }

private:
    // Adds up to kMaxBalance; a negative amount is refused and logged.
    bool AddTo(int32_t& balance, int32_t amount, bool save = true);
    template <class T, class V>
    void Store(T& field, V&& value) {
        field = std::forward<V>(value);
        Save();
    }
    const SkillInfo* SkillInfoOf(SkillNameType type) const;
    // Moves a stored night index the game has no night for to the nearest one it has.
    void KeepNightPlayable();
    void KeepNameShort();
    static void ApplyBatterySaver(bool on);

    bool dataChanged_ = false;
    // The audio manager saves its switches through this (installed while this is the service).
    GameDataAudioSettings audioSettings_{*this};
};

}  // namespace tikkel
