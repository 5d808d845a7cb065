/*
 * Converts the remote records between JSON text and structs. For a record with members, a macro
 * line lists them and generates ReadMembers and WriteMembers; the templates Parse and ToJson call
 * these, and a second macro wraps the templates as the public functions. Each listed member is
 * read by the Read overload for its C++ type, so a member of a new type needs an overload first. A
 * failure travels up as text and leaves the caller's record as it was.
 */
#include "services/remoteconfig/RemoteRecords.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/system/JsonText.h"

namespace tikkel {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Readers of one member value: false for a value of the wrong kind or one that does not fit.
bool Read(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool Read(const json& v, int32_t& out) {
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    if (v.is_number_integer() || v.is_number_unsigned()) {
        // The library stores a non-negative whole number as unsigned. It is compared as uint64_t,
        // since a value above the int64_t range would turn negative in a signed read and slip past
        // the upper limit. So 3000000000 is refused, being above 2147483647, while -5 goes through
        // the signed test.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(kMax)
                                   : v.get<int64_t>() < int64_t(kMin) || v.get<int64_t>() > int64_t(kMax))
            return false;
        out = static_cast<int32_t>(v.get<int64_t>());
        return true;
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    // Checked before the cast, which is undefined for a value int32_t cannot hold. A fraction is
    // cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(d) || d < kMin || d > kMax) return false;
    out = static_cast<int32_t>(d);
    return true;
}

bool Read(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // A number such as 1e39 is a valid double but above FLT_MAX, about 3.4e38, so it is refused
    // rather than narrowed.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

bool Read(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

template <class T>
bool Read(const json& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    // Filled aside so that a bad element leaves the target as it was: for integers, [1, "x"] fails
    // at the second one.
    std::vector<T> values(v.size());
    for (size_t i = 0; i < values.size(); ++i)
        if (!Read(v[i], values[i])) return false;
    out = std::move(values);
    return true;
}

// Expects j and r in the surrounding function and returns from it at the first bad member. A
// missing member is skipped, but null counts as the wrong type.
#define TIKKEL_READ_MEMBER(member)                                              \
    if (const auto it = j.find(#member); it != j.end() && !Read(*it, r.member)) \
        return std::string("member \"" #member "\" has the wrong type");
#define TIKKEL_WRITE_MEMBER(member) j[#member] = r.member;
#define TIKKEL_RECORD_MEMBERS(Type, ...)                                            \
    std::optional<std::string> ReadMembers(const json& j, Type& r) {                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TIKKEL_READ_MEMBER, __VA_ARGS__))  \
        return std::nullopt;                                                        \
    }                                                                               \
    void WriteMembers(ordered_json& j, const Type& r) {                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TIKKEL_WRITE_MEMBER, __VA_ARGS__)) \
    }

// The names here are both the struct fields and the JSON keys, odd spellings included, so renaming
// one changes the key. A field left out of its list is neither read nor written.
TIKKEL_RECORD_MEMBERS(GameRemote, NoInternetBlock, CoinGetInReward, DiamondGetInReward, CoinWinMode,
                      DiamondWinMode, SizeCameraGameplay, useAdsIngame, DiamondGetInGift, useAppopenFloor,
                      ShowMoregameVictory, BonusDiamondRewardAds, MoreTimeLoseNormal, CoinIngameValue,
                      DiamondIngameValue)
TIKKEL_RECORD_MEMBERS(SpinConfig, TimeResetSpin, ListPercentageSpin, ListTypeSpinReward, ListTypeSpin,
                      ListValueSpin, DefaultSpinReward, DefaultDiamondSpinReward, StarSpin, DiamondSpin)
TIKKEL_RECORD_MEMBERS(IAPConfig, removeads_ID, coinpack_ID, diamond_ID, coinPackAmount, diamondPackAmount,
                      coinAdsAmount, diamondAdsAmount)
TIKKEL_RECORD_MEMBERS(DailyRewardConfig, FirstDailyRewardLevel, DailySkinDay3, DailySkinDay5, DailySkinDay7,
                      DailyGiftDay1, DailyGiftDay2, DailyGiftDay3, DailyGiftDay4, DailyGiftDay5,
                      DailyGiftDay6, DailyGiftDay7, DiamonDay7, DailyGiftDay7HadSkin, DiamonDay7HadSkin)
TIKKEL_RECORD_MEMBERS(SkinConfig, ListTotalSkin, ListSkinRandompage1, ListSkinRandompage2,
                      ListSkinRandompage3, ListPirceRandom, ListPriceRandomDiamond, SkinProgress,
                      DiamondUnlockSkin)
TIKKEL_RECORD_MEMBERS(SpecialOfferConfig, TimeResetEvent)
TIKKEL_RECORD_MEMBERS(SelectModeConfig, DiamondUnlockNight)
TIKKEL_RECORD_MEMBERS(DataConfig, ListNamePlayer)
TIKKEL_RECORD_MEMBERS(BoosterNormalConfig, MoreTimeBooster)
TIKKEL_RECORD_MEMBERS(ModeRunTopDown, ListTypeReward, ListValueReward)
TIKKEL_RECORD_MEMBERS(ApiInfor, IsEnableDebug, IsUseBanner, IsUseInterstitial, IsUseReward, IsMuteMaxAds,
                      UseGDPR, useAdaptiveBanner, InterstitialInterval, TimeLoading)
std::optional<std::string> ReadMembers(const json&, GamePlayConfig&) {
    return std::nullopt;
}
// With no members to list, this record bypasses the macro; its text must still be a JSON object.
void WriteMembers(ordered_json&, const GamePlayConfig&) {}

template <class Record>
bool Parse(std::string_view text, Record& record, std::string& error) {
    json j;
    if (!ParseJsonText(text, j, error)) return false;
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Members are read into a copy seeded with the current values. With {"StarSpin": 3,
    // "DiamondSpin": "x"} the copy takes 3, then the second member fails and the caller's record
    // keeps its old StarSpin.
    Record parsed = record;
    if (auto failure = ReadMembers(j, parsed)) {
        error = std::move(*failure);
        return false;
    }
    record = std::move(parsed);
    return true;
}

template <class Record>
std::string ToJson(const Record& record) {
    // Started as an object, so a record without members gives {} and not null.
    ordered_json j = ordered_json::object();
    WriteMembers(j, record);
    return j.dump();
}

}  // namespace

#define TIKKEL_DEFINE_RECORD_JSON(Type, field)                                        \
    bool ParseRemoteRecord(std::string_view text, Type& record, std::string& error) { \
        return Parse(text, record, error);                                            \
    }                                                                                 \
    std::string RemoteRecordToJson(const Type& record) {                              \
        return ToJson(record);                                                        \
    }
TIKKEL_REMOTE_RECORDS(TIKKEL_DEFINE_RECORD_JSON)
TIKKEL_DEFINE_RECORD_JSON(ApiInfor, apiInfor)
#undef TIKKEL_DEFINE_RECORD_JSON

}  // namespace tikkel
