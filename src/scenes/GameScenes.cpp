#include "scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "framework/ui/CanvasManager.h"
#include "scenes/SceneBuilders.h"

namespace tikkel {
namespace {

// Every game scene makes sure the long-lived services are up before its own objects, so a run that
// starts straight in a scene (--scene) finds them as one that came through the splash does.
void RegisterGameScene(SceneManager& scenes, std::string name, SceneBuilder build) {
    scenes.Register(std::move(name), [build = std::move(build)] {
        CreateLongLivedServices();
        build();
    });
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes) {
    CanvasManager::RegisterAutomation();
    RegisterMenuTemplates();
    RegisterGameScene(scenes, "SplashScene", BuildSplashScene);
    RegisterGameScene(scenes, "HomeScene", BuildHomeScene);
    // The night match is built in its own step; until then it has the UI stack and nothing else.
    RegisterGameScene(scenes, "GamePlayMenu", BuildUICanvas);
}

}  // namespace tikkel
