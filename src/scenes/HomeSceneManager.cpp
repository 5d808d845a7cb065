/*
 * Opens the home screen: Awake sets up the menu and fades the music, then Start chooses a popup
 * and asks for the banner. CheckShowPopup sets the flags and CheckShowOnlyPopup acts on them,
 * showing at most one popup, with the first profile ahead of the daily reward.
 */
#include "scenes/HomeSceneManager.h"

#include "data/GameData.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "meta/daily/DailyRewardPopup.h"
#include "scenes/SplashSceneManager.h"
#include "services/ads/API.h"

namespace tikkel {

void HomeSceneManager::Awake() {
    CanvasManager::Init("Prefabs/UI/", "MainUI/HomeMenu");
    if (AudioManager::Exists()) AudioManager::Instance().FadeVolumnMusic(true);
}

void HomeSceneManager::Start() {
    CheckShowPopup();
    if (API* api = API::I()) api->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
}

int HomeSceneManager::Today() {
    return DailyRewardPopup::Today();
}

// With firstDay and today both 5, an unclaimed reward shows at countGamePlay 1 but not at 0 or 2.
// On day 6 the match count no longer matters. An index equal to kLastDailyIndex still counts as
// open.
bool HomeSceneManager::ShouldShowDaily(int firstDay, int dayClamReward, int indexOfDayDaily,
                                       int countGamePlay, int today) {
    const bool open = dayClamReward != today && indexOfDayDaily <= kLastDailyIndex;
    // On the first day of play the reward waits until exactly one match has been played.
    return firstDay == today ? open && countGamePlay == 1 : open;
}

void HomeSceneManager::CheckShowPopup() {
    isShowFirstProfile = isShowDaily = isShowMoreDiamond = false;
    if (SplashSceneManager::canShowProfile) {
        // The flag is used up here, so the next visit to the home scene goes on to the daily
        // check, which this visit skips.
        SplashSceneManager::canShowProfile = false;
        isShowFirstProfile = true;
    } else if (const GameData* data = GameData::I()) {
        isShowDaily = ShouldShowDaily(data->FirstDay(), data->DayClamReward(), data->IndexOfDayDaily(),
                                      data->CountGamePlay(), Today());
    }
    CheckShowOnlyPopup();
}

void HomeSceneManager::CheckShowOnlyPopup() {
    if (isShowFirstProfile)
        ShowFirstProfile();
    else if (isShowDaily)
        ShowDaily();
}

void HomeSceneManager::ShowFirstProfile() {
    isShowFirstProfile = false;
    CanvasManager::Push("Popup/FirstEditProfilePopup");
}

void HomeSceneManager::ShowDaily() {
    isShowDaily = false;
    CanvasManager::Push(DailyRewardPopup::kIdentifier);
}

}  // namespace tikkel
