#include "data/PersistentServices.h"
#include "engine/core/Engine.h"
#include "framework/scene/DontDestroyObject.h"
#include "scenes/OrvaneSceneManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneLoadManager.h"
#include "services/ads/API.h"
#include "services/appopen/AppOpenAdManager.h"
#include "services/connectivity/MoregameManager.h"

namespace tikkel {

void CreateLongLivedServices() {
    CreatePersistentServices();
    if (DontDestroyObject::Exists() || SceneLoadManager::Exists()) return;
    GameObject* services = CreateGameObject("OrvaneServices");
    services->AddComponent<DontDestroyObject>();
    services->AddComponent<OrvaneSceneManager>();
    services->AddComponent<SceneLoadManager>();
    services->AddComponent<API>();
    services->AddComponent<AppOpenAdManager>();
    services->AddComponent<MoregameManager>();
    BuildLoadingCover();
}

}  // namespace tikkel
