#include "scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "framework/scene/SceneRequests.h"
#include "framework/ui/CanvasManager.h"
#include "match/build/GamePlayScene.h"
#include "match/build/MatchAutomation.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneLoadManager.h"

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
    MatchAutomation::Register();
    RegisterMenuTemplates();
    RegisterGameScene(scenes, "SplashScene", BuildSplashScene);
    RegisterGameScene(scenes, "HomeScene", BuildHomeScene);
    SceneRequests::SetLoaders([](bool useLoading) { SceneLoadManager::Instance().LoadSceneHome(useLoading); },
                              [] { SceneLoadManager::Instance().LoadSceneGamePlay(); });
    RegisterGameScene(scenes, "GamePlayMenu", [] {
        BuildUICanvas();
        BuildGamePlayScene();
    });
}

}  // namespace tikkel
