/*
 * Runs the splash as a timed routine with two places where it stops and waits for the player.
 * Without a network it shows the panel and ends, and only a retry carries on, through RetryRoutine
 * and LoadLevelStart. When consent is still needed it shows that panel and ends as well. Otherwise
 * it goes to the home scene, about five game seconds after the start. The retry path has its own
 * ending: it makes no consent check and may send a new player straight into the night match.
 */
#include "scenes/SplashSceneManager.h"

#include <cmath>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "scenes/SceneLoadManager.h"
#include "services/ads/API.h"
#include "services/ads/InGameAdsSdk.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"
#include "services/appopen/AppOpenAdManager.h"
#include "services/connectivity/ATTPopup.h"
#include "services/connectivity/MoregameManager.h"
#include "services/connectivity/NetworkManager.h"

namespace tikkel {
namespace {
void ShowNetworkPanel() {
    if (NetworkManager::Exists()) NetworkManager::Instance().ShowPanel();
}
}  // namespace

void SplashSceneManager::Start() {
    if (NetworkManager::Exists()) NetworkManager::Instance().onRetry = [this] { CheckRetry(); };
    StartRoutine(SplashRoutine());
    startTime = Time::time();
    InGameAdsSdk::Initialize(InGameAdsSdk::UserProfile{});
}

Routine SplashSceneManager::SplashRoutine() {
    co_await WaitForSeconds{kFirstWait};
    // Loaded before the consent check below, which reads GDPRShowed from this data.
    if (GameData* data = GameData::I()) data->LoadAsset();
    if (AudioManager::Exists()) AudioManager::Instance().PlayMusic("BGGameplay");
    if (API::HasTurnOffInternet()) {
        ShowNetworkPanel();
        co_return;
    }
    co_await WaitForSeconds{kSecondWait};
    // Looked up again because the service may have changed while the routine was suspended.
    const GameData* data = GameData::I();
    if (API::CanShowGDPR() && data && !data->GDPRShowed()) {
        if (gdpr) {
            gdpr->SetActive(true);
            gdpr->transform().SetAsLastSibling();
        }
        co_return;
    }
    // The full more-games screen is for runs where no splash ad is marked as shown; a missing ad
    // manager counts as not shown. Its result is ignored, and the home load is requested right
    // after the call.
    const AppOpenAdManager* appOpen = AppOpenAdManager::I();
    if (!(appOpen && appOpen->splAdsShowed))
        if (MoregameManager* moregame = MoregameManager::Instance())
            moregame->ShowMoregameFull([](bool) {}, false);
    SceneLoadManager::Instance().LoadSceneHome(true);
}

void SplashSceneManager::CheckRetry() {
    StartRoutine(RetryRoutine());
}

Routine SplashSceneManager::RetryRoutine() {
    co_await WaitForSeconds{kRetryWait};
    // Still offline brings the panel back, so the player can retry as often as needed.
    if (API::HasTurnOffInternet())
        ShowNetworkPanel();
    else
        LoadLevelStart();
}

void SplashSceneManager::LoadLevelStart() {
    if (logo) logo->SetActive(false);
    // A true result leaves the load to the callback; loading here as well would request the scene
    // twice.
    const bool tookOver = ATTPopup::Exists() && ATTPopup::Instance().CheckATTReadly([this] { LoadScence(); });
    if (!tookOver) LoadScence();
}

void SplashSceneManager::LoadScence() {
    if (AppOpenAdManager* appOpen = AppOpenAdManager::I()) appOpen->splAdsShowed = true;
    const GameData* data = GameData::I();
    // Either value above zero counts as progress: current level 0 with unlocked level 2 goes home.
    // Both at zero, or no game data, means a new player.
    const bool progressed = data && (data->CurrentLevel() != 0 || data->LevelUnlocked() != 0);
    SceneLoadManager& loader = SceneLoadManager::Instance();
    if (progressed)
        loader.LoadSceneHome(true);
    else
        loader.LoadSceneGamePlay();
}

void SplashSceneManager::StopTiming() {
    if (isTimingStopped) return;
    isTimingStopped = true;
    // Rounded to a tenth of a second: 5.27 s is reported as 5.3.
    loadingTime_ = std::round((Time::time() - startTime) * 10.0) / 10.0;
    if (TrackingManager::Exists())
        TrackingManager::Instance().TrackEvent(AnalyticEvent::SplashToHome,
                                               {{std::string(AnalyticParam::LoadingTime), loadingTime_}});
}

}  // namespace tikkel
