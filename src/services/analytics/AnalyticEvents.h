/*
 * Holds the fixed texts of analytics reports and declares the builders for names that vary by
 * night, day or ad placement. Four namespaces keep the roles apart: what happened, the keys of its
 * parameters, fixed values for parameters, and the placement texts of currency and skin reports.
 * The constants are views of string literals, so they cost no allocation and never dangle, while
 * the builders return strings that the caller must keep alive for as long as it uses a view of
 * them.
 */
#pragma once

#include <string>
#include <string_view>

namespace tikkel {

// Every event name the game sends. Names that carry a night are built by the functions below
// (the night is the 0-based CurrentNight).
namespace AnalyticEvent {
// The constant's name and its text are independent, so renaming the C++ name changes no report,
// while editing the text starts a different event.
inline constexpr std::string_view AppBack = "app_back";
inline constexpr std::string_view AppIgnore = "app_ignore";
inline constexpr std::string_view AppLeft = "app_left";
inline constexpr std::string_view SplashToHome = "splash_to_home";
// Unlike WinMode(night), the run-mode names carry no number: this one is always "win_mode_run",
// where WinMode(2) gives "Win_Mode_2".
inline constexpr std::string_view WinModeRun = "win_mode_run";
inline constexpr std::string_view LoseModeRun = "lose_mode_run";
inline constexpr std::string_view ReviveModeRun = "revive_mode_run";
inline constexpr std::string_view ModeRunPlay = "mode_run_play";
inline constexpr std::string_view ChooseRole = "choose_role";
inline constexpr std::string_view TrySkill = "try_skill";
inline constexpr std::string_view CoinEarn = "coin_earn";
inline constexpr std::string_view CoinSpend = "coin_spend";
inline constexpr std::string_view DiamondEarn = "diamond_earn";
inline constexpr std::string_view DiamondSpend = "diamond_spend";
inline constexpr std::string_view SkinTracking = "skin_tracking";
inline constexpr std::string_view RewardVideoAd = "RewardVideoAd";
inline constexpr std::string_view InterstitialAd = "InterstitialAd";
inline constexpr std::string_view BannerAd = "BannerAd";
inline constexpr std::string_view RewardImpression = "Reward_Impression";
inline constexpr std::string_view InterImpression = "Inter_Impression";
inline constexpr std::string_view AdsImpression = "Ads_Impression";
inline constexpr std::string_view InterClick = "Inter_Click";
inline constexpr std::string_view AdsClick = "Ads_Click";
// Close to AdsImpression in code but a separate event: this sends "ad_impression", that one
// "Ads_Impression".
inline constexpr std::string_view AdImpression = "ad_impression";
inline constexpr std::string_view AppOpenImpression = "AppOpen_Impression";
inline constexpr std::string_view IAP = "IAP";
inline constexpr std::string_view ScreenFollow = "screen_follow";
inline constexpr std::string_view MoregameIconImpr = "Moregame_Icon_Impr";
inline constexpr std::string_view MoregameIconClick = "Moregame_Icon_Click";
inline constexpr std::string_view MoregameImpression = "Moregame_Impression";
inline constexpr std::string_view MoregameClick = "Moregame_Click";
// Sent to the attribution service as a named event.
inline constexpr std::string_view FirstOpen = "first_open";

// The builders with an "F_" prefix only format text. They do not check that this is a first time,
// so the caller has to decide that before it picks one.
std::string FirstPlayMode(int night);    // "F_Play_Mode_<night>"
std::string WinMode(int night);          // "Win_Mode_<night>"
std::string FirstWinMode(int night);     // "F_Win_Mode_<night>"
std::string LoseMode(int night);         // "Lose_Mode_<night>"
std::string ReviveMode(int night);       // "Revive_Mode_<night>"
std::string FirstReviveMode(int night);  // "F_Revive_Mode_<night>"
std::string QuitMode(int night);         // "Quit_Mode_<night>"
std::string FirstQuitMode(int night);    // "F_Quit_Mode_<night>"
// App-open ads: "<placement>_loaded", "<placement>_loadfailed", "<placement>_d<day>".
std::string AppOpenLoaded(std::string_view placement);
// The suffix is one word, so "app_open_resume" gives "app_open_resume_loadfailed".
std::string AppOpenLoadFailed(std::string_view placement);
std::string AppOpenPlayDay(std::string_view placement, int day);
}  // namespace AnalyticEvent

// Parameter names.
namespace AnalyticParam {
// AnalyticParameters stores its names as std::string, and a string_view does not convert to that
// implicitly, so a caller writes std::string(AnalyticParam::Level) when it builds a list.
inline constexpr std::string_view LoadingTime = "loading_time";
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Role = "role";
inline constexpr std::string_view Mode = "mode";
inline constexpr std::string_view SkillName = "skill_name";
inline constexpr std::string_view Value = "value";
inline constexpr std::string_view Placement = "placement";
inline constexpr std::string_view GetSkin = "get_skin";
inline constexpr std::string_view UseSkin = "use_skin";
inline constexpr std::string_view PreviewSkin = "preview_skin";
inline constexpr std::string_view Type = "type";
// From here to AdLoadFailed the key text equals the C++ name, unlike the lower-case keys before
// and after.
inline constexpr std::string_view AdRequest = "AdRequest";
inline constexpr std::string_view AdDisplayed = "AdDisplayed";
inline constexpr std::string_view AdCompleted = "AdCompleted";
inline constexpr std::string_view AdClicked = "AdClicked";
inline constexpr std::string_view AdHidden = "AdHidden";
inline constexpr std::string_view AdFailedToDisplay = "AdFailedToDisplay";
inline constexpr std::string_view AdLoadFailed = "AdLoadFailed";
inline constexpr std::string_view AdPlatform = "ad_platform";
inline constexpr std::string_view AdSource = "ad_source";
inline constexpr std::string_view AdFormat = "ad_format";
inline constexpr std::string_view Currency = "currency";
// Not the same key as AdCompleted: this text is "COMPLETED" in capitals, that one "AdCompleted".
inline constexpr std::string_view Completed = "COMPLETED";
inline constexpr std::string_view Failed = "FAILED";
inline constexpr std::string_view GameName = "GameName";
}  // namespace AnalyticParam

// Parameter values with a fixed text.
namespace AnalyticValue {
inline constexpr std::string_view ScreenAppear = "screen_appear";
inline constexpr std::string_view USD = "USD";
// Usable as the placement of the app-open builders: AppOpenLoaded with this value gives
// "app_open_ads_loaded".
inline constexpr std::string_view AppOpenAds = "app_open_ads";
inline constexpr std::string_view AppOpenResume = "app_open_resume";
inline constexpr std::string_view AppOpenAfterAds = "app_open_after_ads";
// Skin "type" values.
inline constexpr std::string_view SkinDiamond = "diamond";
inline constexpr std::string_view SkinCoin = "coin";
inline constexpr std::string_view SkinAds = "ads";
inline constexpr std::string_view SkinSpin = "spin";
inline constexpr std::string_view SkinFree = "free";
}  // namespace AnalyticValue

// Placement texts of the currency and skin reports.
namespace AnalyticPlacement {
inline constexpr std::string_view AdsShop = "ads_shop";
inline constexpr std::string_view SkinPopupMoreCoin = "skin_popup_more_coin";
inline constexpr std::string_view CoinPackShop = "coin_pack_shop";
inline constexpr std::string_view DiamondPackShop = "diamond_pack_shop";
inline constexpr std::string_view RewardAds = "reward_ads";
// Spells the same text as AnalyticValue::SkinSpin; the two are separate constants, so changing one
// leaves the other as it was.
inline constexpr std::string_view Spin = "spin";
inline constexpr std::string_view NewSkinVictory = "new_skin_victory";
inline constexpr std::string_view Victory = "victory";
inline constexpr std::string_view VictoryX2 = "victory_x2";
// Days 3, 5 and 7 have constants with exactly the text that DailyRewardDay would build for them,
// so a change to the "daily_reward_day" prefix has to be made both here and in that function.
inline constexpr std::string_view DailyRewardDay3 = "daily_reward_day3";
inline constexpr std::string_view DailyRewardDay5 = "daily_reward_day5";
inline constexpr std::string_view DailyRewardDay7 = "daily_reward_day7";
inline constexpr std::string_view SkinPopup = "skin_popup";
inline constexpr std::string_view SkinShop = "skin_shop";
// "daily_reward_day<day>" for the daily reward's other days.
std::string DailyRewardDay(int day);
// "select_mode_popup_<night>"
std::string SelectModePopup(int night);
}  // namespace AnalyticPlacement

}  // namespace tikkel
