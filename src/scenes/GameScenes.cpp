#include "scenes/GameScenes.h"

#include "data/GameData.h"
#include "data/PersistentServices.h"
#include "engine/core/Engine.h"
#include "framework/audio/AudioManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {
namespace {

// Until the splash flow is built: show the splash for three seconds, then go home.
class SplashHandOver : public Component {
public:
    void Start() override {
        if (GameData* data = GameData::I()) data->LoadAsset();
        if (AudioManager::Exists()) AudioManager::Instance().PlayMusic("BGGameplay");
        StartRoutine(HandOver());
    }

private:
    Routine HandOver() {
        co_await WaitForSeconds{3.0};
        SceneManager::LoadSceneAsync("HomeScene");
    }
};

void BuildEmptyScene(const char* rootName) {
    CreateGameObject(rootName);
}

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

void StartTracking() {
    if (TrackingManager::Exists()) return;
    GameObject* holder = CreateGameObject("TrackingManager");
    DontDestroyOnLoad(holder);
    holder->AddComponent<TrackingManager>();
}

// Every game scene makes sure the long-lived services are up before its own objects, so a run that
// starts straight in a scene (--scene) finds them as one that came through the splash does.
void RegisterGameScene(SceneManager& scenes, std::string name, SceneBuilder build) {
    scenes.Register(std::move(name), [build = std::move(build)] {
        CreatePersistentServices();
        StartRemoteConfig();
        StartTracking();
        build();
    });
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes) {
    RegisterGameScene(scenes, "SplashScene", [] { CreateGameObject("Splash")->AddComponent<SplashHandOver>(); });
    RegisterGameScene(scenes, "HomeScene", [] { BuildEmptyScene("Home"); });
    RegisterGameScene(scenes, "GamePlayMenu", [] { BuildEmptyScene("GamePlay"); });
}

}  // namespace tikkel
