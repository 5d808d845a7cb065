/*
 * Builds the event and placement names that end in a night, a day or a load result. Numbers go
 * through one helper, which appends them in plain decimal without padding or a range check, so
 * night 0 gives "Win_Mode_0". Each function returns a new string that the caller owns.
 */
#include "services/analytics/AnalyticEvents.h"

namespace tikkel {
namespace {

std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

namespace AnalyticEvent {
std::string FirstPlayMode(int night) {
    return Numbered("F_Play_Mode_", night);
}
std::string WinMode(int night) {
    return Numbered("Win_Mode_", night);
}
std::string FirstWinMode(int night) {
    return Numbered("F_Win_Mode_", night);
}
std::string LoseMode(int night) {
    return Numbered("Lose_Mode_", night);
}
std::string ReviveMode(int night) {
    return Numbered("Revive_Mode_", night);
}
std::string FirstReviveMode(int night) {
    return Numbered("F_Revive_Mode_", night);
}
std::string QuitMode(int night) {
    return Numbered("Quit_Mode_", night);
}
std::string FirstQuitMode(int night) {
    return Numbered("F_Quit_Mode_", night);
}
std::string AppOpenLoaded(std::string_view placement) {
    return std::string(placement) + "_loaded";
}
std::string AppOpenLoadFailed(std::string_view placement) {
    return std::string(placement) + "_loadfailed";
}
std::string AppOpenPlayDay(std::string_view placement, int day) {
    // The joined text is a temporary that lives until Numbered returns, so its view stays valid;
    // "app_open_ads" and day 3 give "app_open_ads_d3".
    return Numbered(std::string(placement) + "_d", day);
}
}  // namespace AnalyticEvent

namespace AnalyticPlacement {
std::string DailyRewardDay(int day) {
    return Numbered("daily_reward_day", day);
}
std::string SelectModePopup(int night) {
    return Numbered("select_mode_popup_", night);
}
}  // namespace AnalyticPlacement

}  // namespace tikkel
