#include <memory>

#include "data/GameData.h"
#include "data/PersistentServices.h"
#include "engine/core/Engine.h"
#include "framework/scene/DontDestroyObject.h"
#include "framework/ui/SaveProblemNotice.h"
#include "framework/ui/ToastMgr.h"
#include "scenes/OrvaneSceneManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneLoadManager.h"
#include "scenes/SplashSceneManager.h"
#include "services/ads/API.h"
#include "services/analytics/TrackingManager.h"
#include "services/appopen/AppOpenAdManager.h"
#include "services/backends/DesktopReviewFlow.h"
#include "services/backends/HouseAdsManager.h"
#include "services/connectivity/MoregameManager.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {
namespace {

// The remote records live for the whole run; the game-data service reads two of them through hooks,
// which find nothing once the records are gone at the end of the run.
void StartRemoteConfig() {
    if (RemoteConfig::Exists()) return;
    GameObject* holder = CreateGameObject("RemoteConfig");
    DontDestroyOnLoad(holder);
    holder->AddComponent<RemoteConfig>();
    const auto remote = []() -> const RemoteConfig* {
        return RemoteConfig::Exists() ? &RemoteConfig::Instance() : nullptr;
    };
    auto& hooks = GameData::remoteRecords;
    hooks.liveListNamePlayer = [remote]() -> std::optional<std::string> {
        const RemoteConfig* r = remote();
        return r && r->dataConfig ? std::optional(r->dataConfig->ListNamePlayer) : std::nullopt;
    };
    hooks.defaultListNamePlayer = [remote]() -> std::optional<std::string> {
        const RemoteConfig* r = remote();
        return r ? std::optional(r->dataConfigDF.ListNamePlayer) : std::nullopt;
    };
    hooks.liveListTotalSkin = [remote]() -> std::optional<std::vector<int32_t>> {
        const RemoteConfig* r = remote();
        return r && r->skinConfig ? std::optional(r->skinConfig->ListTotalSkin) : std::nullopt;
    };
    hooks.defaultListTotalSkin = [remote]() -> std::optional<std::vector<int32_t>> {
        const RemoteConfig* r = remote();
        return r ? std::optional(r->skinConfigDF.ListTotalSkin) : std::nullopt;
    };
}

}  // namespace

void CreateLongLivedServices() {
    CreatePersistentServices();
    StartRemoteConfig();
    if (DontDestroyObject::Exists() || SceneLoadManager::Exists()) return;
    GameObject* services = CreateGameObject("OrvaneServices");
    services->AddComponent<DontDestroyObject>();
    services->AddComponent<OrvaneSceneManager>();
    services->AddComponent<SceneLoadManager>();
    services->AddComponent<TrackingManager>();
    services->AddComponent<ToastMgr>();
    services->AddComponent<SaveProblemNotice>();
    // The first launch lets the home scene open the first-profile popup.
    API::OnFirstOpen = [] { SplashSceneManager::canShowProfile = true; };
    API::reviewFlow = DesktopReviewFlow();
    // The desktop has no ad network: every ad is the game's own house ad.
    services->AddComponent<API>()->SetAdsManager(std::make_unique<HouseAdsManager>());
    services->AddComponent<AppOpenAdManager>();
    services->AddComponent<MoregameManager>();
    BuildLoadingCover();
}

}  // namespace tikkel
