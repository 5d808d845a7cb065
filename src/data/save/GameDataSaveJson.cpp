/*
 * Turns the save record into JSON text and back, using one field list per record type. VisitFields
 * hands each name and field to a callback: Write builds a JSON value from the field, and Read
 * fills the field from a parsed value. Both pick their branch at compile time from the field's
 * type and recurse into nested records and lists. Loading starts from a fresh record, so whatever
 * the text lacks stays at its default, and problems met on the way gather in one report.
 */
#include "data/save/GameDataSaveJson.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/system/JsonText.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

// Every record lists its fields once; the same list writes and reads it.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, GameDataSave>
void VisitFields(R& r, V&& v) {
    // The strings are the keys in stored saves, so renaming one makes existing saves lose that
    // value. A field left out of this list is neither written nor read.
    v("FirstOpen", r.FirstOpen);
    v("FirstPlay", r.FirstPlay);
    v("Rated", r.Rated);
    v("RemoveAds", r.RemoveAds);
    v("BoughtBlackFridayReward", r.BoughtBlackFridayReward);
    v("GDPR", r.GDPR);
    v("GDPRShowed", r.GDPRShowed);
    v("Coin", r.Coin);
    v("Diamond", r.Diamond);
    v("CurrentLevel", r.CurrentLevel);
    v("LevelUnlocked", r.LevelUnlocked);
    v("CurrentNight", r.CurrentNight);
    v("CountGamePlay", r.CountGamePlay);
    v("CountGoBackHome", r.CountGoBackHome);
    v("CountWinShowMoreDiamond", r.CountWinShowMoreDiamond);
    v("CurrentLevelRunMode", r.CurrentLevelRunMode);
    v("ListNightGamePlayData", r.ListNightGamePlayData);
    v("MuteAll", r.MuteAll);
    v("Music", r.Music);
    v("SoundFX", r.SoundFX);
    v("Vibrate", r.Vibrate);
    v("MasterVolume", r.MasterVolume);
    v("MusicVolume", r.MusicVolume);
    v("SoundFXVolume", r.SoundFXVolume);
    v("skinSelectedID", r.skinSelectedID);
    v("trySkinSelectedID", r.trySkinSelectedID);
    v("listSkinUnlocked", r.listSkinUnlocked);
    v("lastSkinSelectedID", r.lastSkinSelectedID);
    v("ListSkinAdsProgressData", r.ListSkinAdsProgressData);
    v("CountRewardLottery", r.CountRewardLottery);
    v("LevelShowLottery", r.LevelShowLottery);
    v("indexOfDayDaily", r.indexOfDayDaily);
    v("dayClamReward", r.dayClamReward);
    v("day", r.day);
    v("firstDay", r.firstDay);
    v("ListPersonalItemData", r.ListPersonalItemData);
    v("listSkinIDAddedPersonal", r.listSkinIDAddedPersonal);
    v("ListWeaponSkinIDAddedPersonal", r.ListWeaponSkinIDAddedPersonal);
    v("ListPersonalCardOpenedRewardCountData", r.ListPersonalCardOpenedRewardCountData);
    v("timeResetPersonal", r.timeResetPersonal);
    v("FirstTimeOpenSpin", r.FirstTimeOpenSpin);
    v("StartAngleSpin", r.StartAngleSpin);
    v("TimeSpin", r.TimeSpin);
    v("IdSkinSpin", r.IdSkinSpin);
    v("IdWeaponSkinSpin", r.IdWeaponSkinSpin);
    v("BoughtSpecialPack", r.BoughtSpecialPack);
    v("TimePackOffer", r.TimePackOffer);
    v("SubDate", r.SubDate);
    v("ListSkillData", r.ListSkillData);
    v("PlayerName", r.PlayerName);
    v("SkillBattleSelected", r.SkillBattleSelected);
    v("ListSkillBattleUnlocked", r.ListSkillBattleUnlocked);
    v("ProgressSkinVictoryCurrentCount", r.ProgressSkinVictoryCurrentCount);
    v("ListIdSkinVictoryProgressDisplayed", r.ListIdSkinVictoryProgressDisplayed);
    v("CurrentChallengeLevel", r.CurrentChallengeLevel);
}

// remove_const_t lets one overload match both the const record that Write passes and the mutable
// one that Read fills.
template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, NightGamePlayData>
void VisitFields(R& r, V&& v) {
    v("modeGameType", r.modeGameType);
    v("NightUnlocked", r.NightUnlocked);
    v("FirstPlayNights", r.FirstPlayNights);
    v("FirstDeadNights", r.FirstDeadNights);
    v("FirstWinNights", r.FirstWinNights);
    v("FirstReviveNights", r.FirstReviveNights);
    v("FirstQuitNights", r.FirstQuitNights);
    v("CountWinNights", r.CountWinNights);
    v("CountLoseNights", r.CountLoseNights);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, SkinProgressData>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("progress", r.progress);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, PersonalItemData>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("idRewardType", r.idRewardType);
    v("rewardType", r.rewardType);
    v("itemResourceType", r.itemResourceType);
    v("rewardValue", r.rewardValue);
    v("progress", r.progress);
    v("isFlip", r.isFlip);
    v("isCollected", r.isCollected);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, PersonalCardOpenedRewardCountData>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("count", r.count);
}

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, SkillData>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("level", r.level);
}

// Holds for a type that has a VisitFields overload. Each overload accepts a single record type, so
// numbers, strings and lists do not qualify.
template <class T>
concept Record = requires(T& r) {
    VisitFields(r, [](const char*, auto&) {});
};

// Floats are written with the fewest digits that read back as the same float (0.1, not 0.100000001).
double ShortestFloat(float value) {
    char buffer[32];
    // to_chars gives the shortest digits that round-trip but no terminating zero, so one is added
    // for strtod. Reading the digits as a double is what makes the output 0.1; widening 0.1f
    // directly would print 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return ShortestFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as numbers, so renumbering an enumerator changes the meaning of
        // existing saves.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (Record<T>) {
        Json out = Json::object();
        // ordered_json keeps insertion order, so members come out in the order in which
        // VisitFields lists them.
        VisitFields(value, [&](const char* name, const auto& field) { out[name] = Write(field); });
        return out;
    } else if constexpr (requires {
                             value.begin();
                             typename T::value_type;
                         } &&
                         !std::is_same_v<T, std::string>) {
        // Vectors and deques end up here. std::string also has begin() and value_type, and is
        // excluded above so that it is written as text and not as an array of characters.
        Json out = Json::array();
        for (const auto& item : value) out.push_back(Write(item));
        return out;
    } else {
        return value;
    }
}

bool ReadInt(const Json& json, int32_t& value) {
    // A number written with a fraction or exponent, such as 3.0, is parsed as floating point and
    // refused here.
    if (!json.is_number_integer()) return false;
    const auto number = json.get<int64_t>();
    // Unsigned values past the int64_t range wrap in the conversion above: 18446744073709551615
    // would arrive as -1 and pass the range test, so they are compared in their own type first.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

// Leaves the value as it was when the member has another type (or a number the field cannot hold),
// and names that member, as "ListSkillData[2].level", in `wrong`.
template <class T>
void Read(const Json& json, T& value, const std::string& name, std::vector<std::string>& wrong) {
    bool fits = true;
    if constexpr (std::is_same_v<T, bool>) {
        if ((fits = json.is_boolean())) value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        // Anything but a number becomes infinity, which fails the range test below just as 1e39
        // does. The test comes before the cast because converting a double outside float's range
        // is undefined.
        const double number = json.is_number() ? json.get<double>() : std::numeric_limits<double>::infinity();
        fits = number >= -std::numeric_limits<float>::max() && number <= std::numeric_limits<float>::max();
        if (fits) value = static_cast<float>(number);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        fits = ReadInt(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        int32_t number = 0;
        // A number that matches no enumerator is kept as it is, so a later lookup by this value
        // can miss.
        if ((fits = ReadInt(json, number))) value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if ((fits = json.is_string())) value = json.get<std::string>();
    } else if constexpr (Record<T>) {
        // A bad inner member is reported under its own path by the nested call; its siblings are
        // still read, and the record itself counts as fitting.
        if ((fits = json.is_object()))
            VisitFields(value, [&](const char* member, auto& field) {
                if (auto it = json.find(member); it != json.end())
                    Read(*it, field, name + "." + member, wrong);
            });
    } else {
        if ((fits = json.is_array())) {
            // The defaults must go first: listSkinUnlocked starts as {0}, so reading [0,3] without
            // clearing would give {0,0,3}. A value that is not an array never gets here and keeps
            // the default.
            value.clear();
            for (const Json& item : json) {
                typename T::value_type element{};
                // A wrong element is reported but still added with its initial value, which keeps
                // positions as in the file: [5,"x",7] becomes {5,0,7} and element [1] is named.
                Read(item, element, name + "[" + std::to_string(value.size()) + "]", wrong);
                value.push_back(std::move(element));
            }
        }
    }
    if (!fits) wrong.push_back(name);
}

}  // namespace

void GameDataSaveToJson(const GameDataSave& record, nlohmann::ordered_json& out) {
    out = Write(record);
}

// Text that is not valid UTF-8 (a name typed through a broken input method) is written with
// replacement characters rather than failing the whole save.
std::string GameDataSaveToJsonText(const GameDataSave& record) {
    return Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool GameDataSaveFromJsonText(std::string_view text, GameDataSave& record, GameDataSaveReadReport* report) {
    // Reset before parsing, so the caller's previous contents are gone even when the result is
    // false.
    record = GameDataSave{};
    GameDataSaveReadReport found;
    Json json;
    if (!ParseJsonText(text, json, found.problem)) {
        if (report) *report = std::move(found);
        return false;
    }
    if (!json.is_object()) {
        if (report) report->problem = "not a JSON object";
        return false;
    }
    VisitFields(record, [&](const char* name, auto& field) {
        const auto it = json.find(name);
        // An absent member is neither counted as read nor listed as wrong.
        if (it == json.end()) return;
        // Nested problems go to the same list, so its growth shows whether anything inside this
        // member was wrong. A list with one bad element is stored but not counted in membersRead.
        const size_t wrongBefore = found.wrongMembers.size();
        Read(*it, field, name, found.wrongMembers);
        if (found.wrongMembers.size() == wrongBefore) ++found.membersRead;
    });
    if (report) *report = std::move(found);
    return true;
}

}  // namespace tikkel
