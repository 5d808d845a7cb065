/*
 * Defines the numeric ids of the screens and buttons that analytics reports name, and the shared
 * tokens of the attribution service. The ids are turned into text by ToString, which uses the
 * number as a table index, so enumerator order here and name order in the tables must agree. The
 * tokens are plain process-wide strings without any locking.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tikkel::AnalyticID {

// Screens that report their appearance and the clicks of their buttons.
enum class ScreenID : int32_t {
    UI_home = 0,
    UI_Play = 1,
    Popup_settings = 2,
    Popup_spin = 3,
    Popup_daily_reward = 4,
    Popup_revive = 5,
    Popup_lose = 6,
    Popup_win = 7,
    Popup_pause = 8,
    Popup_shop = 9,
    Popup_newskin = 10,
    Popup_skill = 11,
    Popup_skin = 12,
    Popup_special = 13,
    Popup_selectmode = 14,
    Popup_more_diamond = 15,
    Popup_more_coin = 16,
    Popup_more_time = 17,
    Popup_win_mode_run = 18,
};

// Numbers run from 0 in the order written, so a new button at the end leaves the existing ones as
// they are.
enum class ButtonID : int32_t {
    Button_play,
    Button_settings,
    Button_getmore_gold,
    Button_getmore_diamond,
    Button_no_ads,
    Button_sound,
    Button_music,
    Button_vibration,
    Button_home,
    Button_restoreiap,
    Button_spin,
    Button_ad_spin,
    Button_x2_reward,
    Button_no_thanks,
    Button_get_it,
    Button_continue,
    Button_ad_revive,
    Button_ads_rewards,
    Button_purchase_diamond,
    Button_close,
    Button_shop,
    Button_skip_level,
    Button_pause,
    Button_replay,
    Button_getmore_heart,
    Button_shop_skin,
    Button_ability_tree,
    Button_star_spin,
    Button_diamond_spin,
    Button_open,
    Button_openads,
    Button_sub,
    Button_coin_iap,
    Button_diamond_iap,
    Button_removeads,
    Button_coinads,
    Button_diamondads,
    Button_update,
    Button_coin,
    Button_diamond,
    Button_try,
    Button_select,
    Button_get,
    Button_buy,
    Button_special,
    Button_morecoin,
    Button_morediamond,
    Button_selectMode1,
    Button_selectMode2,
    Button_selectMode3,
    Button_selectMode4,
    Button_resume,
    Button_buyWithDiamond,
    Button_buyWithCoin,
    Button_moregame,
    // Modes 5 and 6 are 55 and 56, apart from modes 1 to 4 at 47 to 50, so adding an offset to
    // Button_selectMode1 fails past mode 4: 47 + 4 is Button_resume.
    Button_selectMode5,
    Button_selectMode6,
};

// The enumeration name ("Popup_win", "Button_close"), or "?" for a number outside the list.
std::string_view ToString(ScreenID id);
std::string_view ToString(ButtonID id);

// The attribution service's per-app event tokens, read from the analytics settings at start.
struct AttributionEventToken {
    // Each token starts empty and is filled by AnalyticsSettings::Load.
    static inline std::string first_open;
    static inline std::string inter_click;
    static inline std::string inter_impression;
    static inline std::string reward_click;
    static inline std::string reward_completed;
    static inline std::string reward_impression;
};

}  // namespace tikkel::AnalyticID
