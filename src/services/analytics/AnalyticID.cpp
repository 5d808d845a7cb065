/*
 * Translates screen and button ids into the names that analytics reports carry. Each enum has a
 * table in the same order as its enumerators, and both ToString overloads cast the id to its
 * int32_t number and pass it to one template that checks the range before it indexes. The tables
 * are constexpr and the results are views of literals, so a call allocates nothing and may be made
 * from any thread. The enums and the tables have to be changed together, since only the position
 * links them.
 */
#include "services/analytics/AnalyticID.h"

#include <array>

namespace tikkel::AnalyticID {
namespace {

// The index equals the ScreenID number: Popup_win is 7 and the eighth text is "Popup_win". The
// declared 19 matches the ids 0 to 18. Raising it without adding a text would leave a default,
// empty view in the last slot, which NameAt would return as a valid name; adding a text without
// raising it does not compile.
constexpr std::array<std::string_view, 19> kScreens = {"UI_home",
                                                       "UI_Play",
                                                       "Popup_settings",
                                                       "Popup_spin",
                                                       "Popup_daily_reward",
                                                       "Popup_revive",
                                                       "Popup_lose",
                                                       "Popup_win",
                                                       "Popup_pause",
                                                       "Popup_shop",
                                                       "Popup_newskin",
                                                       "Popup_skill",
                                                       "Popup_skin",
                                                       "Popup_special",
                                                       "Popup_selectmode",
                                                       "Popup_more_diamond",
                                                       "Popup_more_coin",
                                                       "Popup_more_time",
                                                       "Popup_win_mode_run"};

// ButtonID gives its enumerators no explicit numbers, so their order alone sets the index, and a
// button inserted in the middle must be inserted at the same place here. Otherwise the later
// buttons report a neighbour's name: with one extra enumerator before Button_close, that button
// would move from 19 to 20 and read "Button_shop".
constexpr std::array<std::string_view, 57> kButtons = {"Button_play",
                                                       "Button_settings",
                                                       "Button_getmore_gold",
                                                       "Button_getmore_diamond",
                                                       "Button_no_ads",
                                                       "Button_sound",
                                                       "Button_music",
                                                       "Button_vibration",
                                                       "Button_home",
                                                       "Button_restoreiap",
                                                       "Button_spin",
                                                       "Button_ad_spin",
                                                       "Button_x2_reward",
                                                       "Button_no_thanks",
                                                       "Button_get_it",
                                                       "Button_continue",
                                                       "Button_ad_revive",
                                                       "Button_ads_rewards",
                                                       "Button_purchase_diamond",
                                                       "Button_close",
                                                       "Button_shop",
                                                       "Button_skip_level",
                                                       "Button_pause",
                                                       "Button_replay",
                                                       "Button_getmore_heart",
                                                       "Button_shop_skin",
                                                       "Button_ability_tree",
                                                       "Button_star_spin",
                                                       "Button_diamond_spin",
                                                       "Button_open",
                                                       "Button_openads",
                                                       "Button_sub",
                                                       "Button_coin_iap",
                                                       "Button_diamond_iap",
                                                       "Button_removeads",
                                                       "Button_coinads",
                                                       "Button_diamondads",
                                                       "Button_update",
                                                       "Button_coin",
                                                       "Button_diamond",
                                                       "Button_try",
                                                       "Button_select",
                                                       "Button_get",
                                                       "Button_buy",
                                                       "Button_special",
                                                       "Button_morecoin",
                                                       "Button_morediamond",
                                                       "Button_selectMode1",
                                                       "Button_selectMode2",
                                                       "Button_selectMode3",
                                                       "Button_selectMode4",
                                                       "Button_resume",
                                                       "Button_buyWithDiamond",
                                                       "Button_buyWithCoin",
                                                       "Button_moregame",
                                                       "Button_selectMode5",
                                                       "Button_selectMode6"};

// N is deduced from the table, so the limit follows the declared array size and both enums share
// one check. The sign is tested first, and && stops there for a negative index, so the cast to
// size_t only sees values from 0 up. For the screens, 18 gives "Popup_win_mode_run", while 19 and
// -1 give "?".
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : "?";
}

}  // namespace

// An enum over int32_t can hold a number that has no enumerator, for example after a cast from a
// plain integer, so the range check in NameAt is needed even though the parameter is typed.
std::string_view ToString(ScreenID id) {
    return NameAt(kScreens, static_cast<int32_t>(id));
}
std::string_view ToString(ButtonID id) {
    return NameAt(kButtons, static_cast<int32_t>(id));
}

}  // namespace tikkel::AnalyticID
