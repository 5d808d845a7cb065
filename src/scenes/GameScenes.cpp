#include "scenes/GameScenes.h"

#include "data/PersistentServices.h"
#include "engine/core/Engine.h"
#include "match/build/GamePlayScene.h"

namespace tikkel {
namespace {

// Until the splash flow is built: show the splash for three seconds, then go home.
class SplashHandOver : public Component {
public:
    void Start() override { StartRoutine(HandOver()); }

private:
    Routine HandOver() {
        co_await WaitForSeconds{3.0};
        SceneManager::LoadSceneAsync("HomeScene");
    }
};

void BuildEmptyScene(const char* rootName) { CreateGameObject(rootName); }

// Every game scene makes sure the long-lived services are up before its own objects, so a run that
// starts straight in a scene (--scene) finds them as one that came through the splash does.
void RegisterGameScene(SceneManager& scenes, std::string name, SceneBuilder build) {
    scenes.Register(std::move(name), [build = std::move(build)] {
        CreatePersistentServices();
        build();
    });
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes) {
    RegisterGameScene(scenes, "SplashScene", [] { CreateGameObject("Splash")->AddComponent<SplashHandOver>(); });
    RegisterGameScene(scenes, "HomeScene", [] { BuildEmptyScene("Home"); });
    RegisterGameScene(scenes, "GamePlayMenu", BuildGamePlayScene);
}

}  // namespace tikkel
