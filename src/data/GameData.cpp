/*
 * Holds the player's progress in one record, Data, and passes it to and from the save manager as
 * JSON text. Awake registers the record and loads it, which brings the stored text back through
 * SetData, where it is checked and repaired; later changes go into Data and mostly end in Save.
 * The lists in the record are used as sets or as id-keyed tables, so the add and set methods
 * search before they append. Sound, camera and display settings are passed on to their own systems
 * from here.
 */
#include "data/GameData.h"

#include <algorithm>
#include <numeric>

#include "data/save/GameDataSaveJson.h"
#include "engine/camera/CameraController2D.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/DarknessLayer.h"
#include "engine/system/Log.h"
#include "engine/text/StringTable.h"
#include "engine/text/Utf8.h"
#include "framework/audio/AudioManager.h"
#include "framework/save/SaveGameManager.h"

namespace tikkel {
namespace {

// The record is stored under this key; with another one, existing saves would no longer be found.
constexpr const char* kSaveKey = "GameDataSave";

// Iota(3) gives 0, 1, 2. The count must not be negative, as it is cast to an unsigned size.
std::vector<int32_t> Iota(int32_t count) {
    std::vector<int32_t> ids(static_cast<size_t>(count));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives a pointer to the live entry inside the list, or null. With a duplicate id the first entry
// wins.
template <class List>
auto* FindById(List& list, int32_t id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// Tries the live record first and the built-in one when the live one cannot be read.
template <class T>
std::optional<T> LiveOrDefault(const std::function<std::optional<T>()>& live,
                               const std::function<std::optional<T>()>& fallback) {
    // A reader that was not plugged in is an empty function and is treated like one that gave
    // nothing.
    if (live)
        if (auto value = live()) return value;
    return fallback ? fallback() : std::nullopt;
}

}  // namespace

const std::vector<int32_t> GameData::ListIdSkin = Iota(12);
const std::vector<int32_t> GameData::ListIdBotSkin = Iota(28);

void GameData::Awake() {
    ManualSingletonMono<GameData>::Awake();
    // Only the recorded service owns the save; a stray copy must not take the provider's place.
    if (I() != this) return;
    // Loading comes first, so whatever uses the settings installed below already meets the stored
    // values instead of the defaults.
    LoadData();
    LoadStatsChar();
    AudioSettings::Install(&audioSettings_);
    CameraController2D::shakesEnabled = !ReduceMotion();
    ApplyBatterySaver(BatterySaver());
}

// Goes to the settings store, not the progress record, so no Save() is needed.
void GameData::SetBatterySaver(bool on) {
    Preferences::SetInt(kBatterySaverKey, on ? 1 : 0);
    ApplyBatterySaver(on);
}

// Sets process-wide statics that do not remember the choice, which is why Awake applies the stored
// value again on each start.
void GameData::ApplyBatterySaver(bool on) {
    GameWindow::frameCap = on ? GameWindow::kBatteryFrameCap : GameWindow::kFrameCap;
    DarknessLayer::lowEffects = on;
}

void GameData::SetReduceMotion(bool on) {
    Preferences::SetInt(kReduceMotionKey, on ? 1 : 0);
    CameraController2D::shakesEnabled = !on;
}

void GameData::Start() {
    // A stray copy must not push its own default volumes over those of the service.
    if (I() != this || !AudioManager::Exists()) return;
    // The values are already saved: writing them back would only rewrite the file.
    AudioManager& audio = AudioManager::Instance();
    audio.ChangeMasterVolume(Data.MasterVolume);
    audio.ChangeMusicVolume(Data.MusicVolume);
    audio.ChangeSFXVolume(Data.SoundFXVolume);
}

void GameData::OnDestroy() {
    // The settings object is a member of this one, so it must not stay installed after it. The
    // comparison keeps a stray copy's end from removing the real service's settings.
    if (&AudioSettings::Current() == &audioSettings_) AudioSettings::Install(nullptr);
    // The manager was given a raw pointer to this object, so it has to let go before the object is
    // gone.
    SaveGameManager::I().UnregisterData(this);
    ManualSingletonMono<GameData>::OnDestroy();
}

void GameData::LoadData() {
    // Registration has to precede Load: the manager delivers the stored text to registered data.
    RegisterSaveData();
    SaveGameManager::I().Load(true, true, true);
    // The display balances start level with the real ones.
    DataFake = Data;
}

void GameData::RegisterSaveData() {
    SaveGameManager::I().RegisterMandatoryData(kSaveKey, this);
}

void GameData::Save() {
    // The flag is raised before the call because the manager can ask DataChanged() to decide
    // whether there is anything to write.
    SetDataChanged(true);
    SaveGameManager::I().Save(true, true, true);
}

void GameData::SaveData() {
    RegisterSaveData();
    Save();
}

void GameData::LoadStatsChar() {
    statsCharacter = StatsCharacter{};
}

void GameData::LoadAsset() {
    // Cleared first, so a second call does not double the names, and a failed read leaves the list
    // empty.
    ListNamePlayerRandom.clear();
    const auto names = LiveOrDefault(remoteRecords.liveListNamePlayer, remoteRecords.defaultListNamePlayer);
    if (!names) return;
    size_t start = 0;
    while (true) {
        // For "ab;cd" the first pass takes "ab" (0 to 2) and goes on at 3; the second finds no
        // separator, and substr stops at the end of the text although the count is huge. Empty
        // pieces are kept, so "ab;" also yields an empty name.
        const size_t end = names->find(';', start);
        ListNamePlayerRandom.push_back(names->substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::string GameData::GetData() {
    return GameDataSaveToJsonText(Data);
}

// Turns stored text into the live record. False tells the manager that this text is unusable;
// empty text is no failure but a new player, who keeps the defaults.
bool GameData::SetData(const std::string& data) {
    // Reset before reading, so that nothing of the previous record survives into the new one.
    Data = GameDataSave{};
    if (data.empty()) return true;
    GameDataSaveReadReport report;
    if (!GameDataSaveFromJsonText(data, Data, &report)) {
        Log::Error("The stored GameDataSave cannot be read (" + report.problem + ")");
        return false;
    }
    // One slip is repaired in place; a record that mostly does not fit is damaged, and its good
    // backup must be read rather than overwritten by the next save.
    const size_t wrong = report.wrongMembers.size();
    // One wrong member beside others that were read is repaired; two wrong ones, or a single wrong
    // one with nothing read, refuse the record.
    if (wrong > kMostWrongMembersRepaired || (wrong > 0 && report.membersRead == 0)) {
        Data = GameDataSave{};
        Log::Error("The stored GameDataSave does not fit the record (" + std::to_string(wrong) +
                   " members of the wrong type, the first \"" + report.wrongMembers.front() + "\")");
        return false;
    }
    for (const std::string& member : report.wrongMembers)
        Log::Warning("The stored GameDataSave member \"" + member +
                     "\" has the wrong type; it starts at its default");
    // Both corrections change memory only and reach the file with the next save.
    KeepNightPlayable();
    KeepNameShort();
    return true;
}

// The length counts code points, not bytes: sixteen Chinese characters of three bytes each take 48
// bytes and still pass.
void GameData::KeepNameShort() {
    // An old or edited save may hold any text: the labels that show it are sized for a name.
    if (Utf8::CodePoints(Data.PlayerName) <= kPlayerNameLength) return;
    // Sanitized before the cut, so that broken bytes in an edited save are dealt with before
    // characters are counted off.
    Data.PlayerName = Utf8::FirstCharacters(Utf8::Sanitize(Data.PlayerName), kPlayerNameLength);
    Log::Warning("The stored PlayerName was longer than " + std::to_string(kPlayerNameLength) +
                 " characters; it is cut to \"" + Data.PlayerName + "\"");
}

// Compares with a freshly made record, so the default is written down in one place. A player who
// types exactly that default counts as not having chosen.
bool GameData::HasChosenName() const {
    return !Data.PlayerName.empty() && Data.PlayerName != GameDataSave{}.PlayerName;
}

std::string GameData::ShownPlayerName() const {
    return HasChosenName() ? Data.PlayerName : StringTable::Shown(kUnnamedPlayer);
}

void GameData::KeepNightPlayable() {
    // Only the nights with a goal can be started; another index (an old or edited save) would open a
    // night that can neither start nor be left.
    const auto last = static_cast<int32_t>(NightTargetObjects.size()) - 1;
    const auto stored = static_cast<int32_t>(Data.CurrentNight);
    if (stored >= 0 && stored <= last) return;
    // With four nights last is 3: a stored 7 becomes 3, reported as night 4, and a stored -2
    // becomes 0, reported as night 1.
    Data.CurrentNight = static_cast<ModeGameType>(std::clamp(stored, 0, last));
    Log::Warning("The stored CurrentNight " + std::to_string(stored) + " is not a night of the game; night " +
                 std::to_string(static_cast<int32_t>(Data.CurrentNight) + 1) + " is chosen instead");
}

void GameData::OnAllDataLoaded() {
    Log::Info("All Data Loaded!!!");
}

// Brings the display balances to the real ones, for instance once a counting animation is over.
// The rest of DataFake stays as it was loaded.
void GameData::UpdateDataFake() {
    DataFake.Coin = Data.Coin;
    DataFake.Diamond = Data.Diamond;
}

bool GameData::AddTo(int32_t& balance, int32_t amount, bool save) {
    if (amount < 0) {
        Log::Error("A grant of " + std::to_string(amount) + " was refused");
        return false;
    }
    // A negative balance is lifted to 0 first, which also keeps the subtraction in SaturatingAdd
    // from overflowing: -5 plus 10 gives 10. At 2147483600 a grant of 100 exceeds the 47 left and
    // stops at 2147483647.
    balance = SaturatingAdd(std::max(balance, 0), amount);
    if (save) Save();
    return true;
}

void GameData::UnlockSkin(int32_t id) {
    // An owned id is neither added twice nor saved again, which lets LockSkin get by with removing
    // a single entry.
    if (Contains(Data.listSkinUnlocked, id)) return;
    Data.listSkinUnlocked.push_back(id);
    Save();
}

void GameData::LockSkin(int32_t id) {
    auto it = std::find(Data.listSkinUnlocked.begin(), Data.listSkinUnlocked.end(), id);
    if (it == Data.listSkinUnlocked.end()) return;
    Data.listSkinUnlocked.erase(it);
    Save();
}

bool GameData::CheckSkinUnlock(int32_t id) const {
    return Contains(Data.listSkinUnlocked, id);
}

std::vector<int32_t> GameData::ListIdSkinLock() const {
    std::vector<int32_t> locked;
    // Ownership is tested against the remote list, not ListIdSkin. If neither reader gives a list
    // the result is empty, which a caller cannot tell from owning them all.
    const auto all = LiveOrDefault(remoteRecords.liveListTotalSkin, remoteRecords.defaultListTotalSkin);
    if (!all) return locked;
    for (int32_t id : *all)
        if (!CheckSkinUnlock(id)) locked.push_back(id);
    return locked;
}

SkinProgressData* GameData::GetSkinAdsProgressData(int32_t id) {
    return FindById(Data.ListSkinAdsProgressData, id);
}

void GameData::SetSkinAdsProgressData(const SkinProgressData& entry) {
    if (SkinProgressData* existing = GetSkinAdsProgressData(entry.id)) {
        // This path does not save; a caller that needs the new progress on disk has to call Save()
        // itself.
        existing->progress = entry.progress;
        return;
    }
    Data.ListSkinAdsProgressData.push_back(entry);
    Save();
}

void GameData::AddListSkinIDPersonal(int32_t id) {
    if (Contains(Data.listSkinIDAddedPersonal, id)) return;
    Data.listSkinIDAddedPersonal.push_back(id);
    Save();
}

bool GameData::IsAddedListSkinIDPersonal(int32_t id) const {
    return Contains(Data.listSkinIDAddedPersonal, id);
}

void GameData::AddListWeaponSkinIDPersonal(int32_t id) {
    if (Contains(Data.ListWeaponSkinIDAddedPersonal, id)) return;
    Data.ListWeaponSkinIDAddedPersonal.push_back(id);
    Save();
}

bool GameData::IsAddedListWeaponSkinIDPersonal(int32_t id) const {
    return Contains(Data.ListWeaponSkinIDAddedPersonal, id);
}

void GameData::SetPresonalItemData(const PersonalItemData& item) {
    // Entries are keyed by id. A known one is changed in place, so pointers handed out by
    // GetPersonalItemData see the new values.
    if (PersonalItemData* existing = GetPersonalItemData(item.id)) {
        existing->progress = item.progress;
        existing->isFlip = item.isFlip;
        existing->isCollected = item.isCollected;
    } else {
        Data.ListPersonalItemData.push_back(item);
    }
    Save();
}

PersonalItemData* GameData::GetPersonalItemData(int32_t id) {
    return FindById(Data.ListPersonalItemData, id);
}

// The count replaces the stored one and is not added to it, so callers pass the new total.
void GameData::SetPersonalCardOpenedRewardCountData(const PersonalCardOpenedRewardCountData& item) {
    if (PersonalCardOpenedRewardCountData* existing = GetPersonalCardOpenedRewardItemData(item.id))
        existing->count = item.count;
    else
        Data.ListPersonalCardOpenedRewardCountData.push_back(item);
    Save();
}

PersonalCardOpenedRewardCountData* GameData::GetPersonalCardOpenedRewardItemData(int32_t id) {
    return FindById(Data.ListPersonalCardOpenedRewardCountData, id);
}

// Empties both tables together. Pointers obtained earlier from their getters dangle after this
// call.
void GameData::ResetListPersonalItemData() {
    Data.ListPersonalItemData.clear();
    Data.ListPersonalCardOpenedRewardCountData.clear();
    Save();
}

// A missing catalogue gives null like an unknown type, so the lookups by type below answer "not
// unlocked" or do nothing.
const SkillInfo* GameData::SkillInfoOf(SkillNameType type) const {
    return skillInfoData ? skillInfoData->GetSkillInfo(type) : nullptr;
}

// Owning a skill means having an entry in the list, whatever its level.
bool GameData::IsSkillUnlocked(int32_t id) const {
    return std::any_of(Data.ListSkillData.begin(), Data.ListSkillData.end(),
                       [&](const SkillData& s) { return s.id == id; });
}

bool GameData::IsSkillUnlocked(SkillNameType type) const {
    const SkillInfo* info = SkillInfoOf(type);
    return info && IsSkillUnlocked(info->id);
}

// Also the way a skill becomes owned, since a new id is appended. The level is stored as given;
// the catalogue's maximum is checked only in UpgradeSkill.
void GameData::SetSkillData(const SkillData& data) {
    if (SkillData* existing = GetSkillData(data.id))
        existing->level = data.level;
    else
        Data.ListSkillData.push_back(data);
    Save();
}

SkillData* GameData::GetSkillData(int32_t id) {
    return FindById(Data.ListSkillData, id);
}

SkillData* GameData::GetSkillData(SkillNameType type) {
    const SkillInfo* info = SkillInfoOf(type);
    return info ? GetSkillData(info->id) : nullptr;
}

void GameData::UpgradeSkill(int32_t id) {
    SkillData* skill = GetSkillData(id);
    const SkillInfo* info = skillInfoData ? skillInfoData->GetSkillInfo(id) : nullptr;
    // With a maximum of 5, level 4 becomes 5 and a further call changes and saves nothing. The
    // caller is not told, so it has to compare levels itself.
    if (!skill || !info || skill->level >= info->levelMax) return;
    ++skill->level;
    Save();
}

void GameData::UpgradeSkill(SkillNameType type) {
    if (const SkillInfo* info = SkillInfoOf(type)) UpgradeSkill(info->id);
}

// Battle skills are stored by type rather than by id, so they need no catalogue to be looked up.
void GameData::UnlockSkillBattle(SkillNameType type) {
    if (Contains(Data.ListSkillBattleUnlocked, type)) return;
    Data.ListSkillBattleUnlocked.push_back(type);
    Save();
}

bool GameData::IsSkillBattleUnlocked(SkillNameType type) const {
    return Contains(Data.ListSkillBattleUnlocked, type);
}

bool GameData::IsSkinVictoryProgressDisplayed(int32_t id) const {
    return Contains(Data.ListIdSkinVictoryProgressDisplayed, id);
}

// Remembers that the progress of this skin was shown; a repeated call changes nothing and does not
// write the file.
void GameData::SetSkinVictoryProgressDisplay(int32_t id) {
    if (Contains(Data.ListIdSkinVictoryProgressDisplayed, id)) return;
    Data.ListIdSkinVictoryProgressDisplayed.push_back(id);
    Save();
}

void GameData::ClearSkinVictoryProgressDisplay() {
    Data.ListIdSkinVictoryProgressDisplayed.clear();
    Save();
}

// Returns the live entry, so changes through the reference go straight into Data. The first
// request for a night also writes the file, even when the caller only wants to read.
NightGamePlayData& GameData::GetNightGamePlayData(ModeGameType modeGameType) {
    for (NightGamePlayData& entry : Data.ListNightGamePlayData)
        if (entry.modeGameType == modeGameType) return entry;
    NightGamePlayData& entry = Data.ListNightGamePlayData.emplace_back();
    entry.modeGameType = modeGameType;
    Save();
    return entry;
}

void GameData::SetNightGamePlayData(const NightGamePlayData& entry) {
    // A known night is only saved, not copied from the argument: the caller must already have
    // changed the live entry. A changed copy passed in for a known night would leave the record as
    // it was.
    const bool known =
        std::any_of(Data.ListNightGamePlayData.begin(), Data.ListNightGamePlayData.end(),
                    [&](const NightGamePlayData& e) { return e.modeGameType == entry.modeGameType; });
    if (!known) Data.ListNightGamePlayData.push_back(entry);
    Save();
}

}  // namespace tikkel
