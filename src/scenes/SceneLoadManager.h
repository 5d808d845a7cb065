#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

// Every scene change goes through here: cover in with a real-time fill, pooled objects and the UI stack
// cleared, the scene loaded in the background, cover out. Lives on the long-lived services' object,
// because a load carries on after the new scene has replaced the old one.
class SceneLoadManager : public SingletonComponent<SceneLoadManager> {
public:
    const std::string nameSceneSpl = "SplashScene";
    const std::string nameSceneHome = "HomeScene";
    const std::string nameScencePlay = "GamePlayMenu";
    const std::string nameScenceTutorial = "TutorialScene";
    const std::string nameSceneBattle = "GameBattle";
    const std::string nameSceneLevel = "Level_";
    const std::string nameSceneGamePlay = "Level_";
    const std::string nameSceneWatingRoom = "WaitingRoom";

    // From the moment a load is requested until the new scene has finished loading.
    bool isLoading = false;
    bool isUnloading = false;

    static constexpr float kFillSpeed = 2.0f;          // fill units a second: full in 0.5 s
    static constexpr double kBeforeLoadSeconds = 0.5;  // real time
    static constexpr double kAfterLoadSeconds = 1.0;   // real time, before the cover goes

    void LoadSceneWithName(std::string_view name) { LoadAsyncScene(name); }
    void LoadAsyncScene(std::string_view name);
    void LoadCurrentScene();
    // Every load shows the transition; useLoading is kept for callers that still pass it.
    void LoadSceneHome(bool useLoading);
    void LoadSceneGamePlay() { LoadAsyncScene(nameScencePlay); }
    void LoadSceneTutorial() { LoadAsyncScene(nameScenceTutorial); }
    void LoadSceneBattle() { LoadAsyncScene(nameSceneBattle); }
    // "Level_" followed by the challenge level + 1.
    void LoadSceneChallenge();
    static std::string ChallengeSceneName(int levelCurrentChallenge);

    void UnloadSceneWithName(std::string_view name, std::function<void()> callBack) {
        UnloadAsyncScene(name, std::move(callBack));
    }
    void UnloadAsyncScene(std::string_view name, std::function<void()> callBack);

private:
    void OnFillComplete(std::string name);
    Routine LoadRoutine(std::string name);
    Routine UnloadRoutine(std::string name, std::function<void()> callBack);
};

}  // namespace tikkel
