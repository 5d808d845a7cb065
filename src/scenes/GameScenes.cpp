#include "scenes/GameScenes.h"

#include "data/PersistentServices.h"
#include "engine/core/Engine.h"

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

}  // namespace

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register("SplashScene", [] {
        // The long-lived services come first: the splash scene's own objects read the player's data.
        CreatePersistentServices();
        CreateGameObject("Splash")->AddComponent<SplashHandOver>();
    });
    scenes.Register("HomeScene", [] { BuildEmptyScene("Home"); });
    scenes.Register("GamePlayMenu", [] { BuildEmptyScene("GamePlay"); });
}

}  // namespace tikkel
