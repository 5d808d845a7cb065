/*
 * Runs a scene change as a chain: the cover and its fill start together, the end of the fill
 * starts LoadRoutine, and that routine clears the old scene's leftovers, loads and lifts the
 * cover. The in clip takes 0.35 s and the fill 0.5 s, so the cover is opaque before any loading
 * begins. isLoading is shared by overlapping requests, and the routine that finds it still set
 * after its load is the one that lifts the cover.
 */
#include "scenes/SceneLoadManager.h"

#include <memory>

#include "data/GameData.h"
#include "engine/core/SceneManager.h"
#include "engine/system/Log.h"
#include "framework/pooling/PoolingManager.h"
#include "framework/ui/CanvasManager.h"
#include "scenes/LoadingTransitionFX.h"

namespace tikkel {

void SceneLoadManager::LoadAsyncScene(std::string_view name) {
    isLoading = true;
    if (!LoadingTransitionFX::Exists()) return;
    LoadingTransitionFX& fx = LoadingTransitionFX::Instance();
    fx.ActiveLoading(nullptr);
    // The name is copied into a string because the caller's view may be gone when the fill
    // completes.
    fx.FillLoading(1.0f, kFillSpeed, [this, scene = std::string(name)] { OnFillComplete(scene); });
}

void SceneLoadManager::OnFillComplete(std::string name) {
    if (GameData* data = GameData::I()) data->UpdateDataFake();
    StartRoutine(LoadRoutine(std::move(name)));
}

Routine SceneLoadManager::LoadRoutine(std::string name) {
    Log::Info("Scene " + name + " is loading...");
    co_await WaitForSecondsRealtime{kBeforeLoadSeconds};
    // Pools and UI are cleared only now, behind the opaque cover, and before the new scene can put
    // up its own.
    if (PoolingManager::Exists()) PoolingManager::Instance().DisableAllObject();
    CanvasManager::ClearAllUI();
    // A null operation skips the wait and counts as finished.
    const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(name);
    while (operation && !operation->isDone) co_await NextFrame{};
    // Another load finished first and takes the cover away.
    if (!isLoading) co_return;
    isLoading = false;
    // isLoading is already false during this wait, so the new scene can act while still covered.
    co_await WaitForSecondsRealtime{kAfterLoadSeconds};
    if (LoadingTransitionFX::Exists()) LoadingTransitionFX::Instance().DisableLoading(nullptr);
}

void SceneLoadManager::LoadCurrentScene() {
    LoadAsyncScene(SceneManager::GetActiveScene().name);
}

void SceneLoadManager::LoadSceneHome(bool) {
    LoadAsyncScene(nameSceneHome);
}

// The level counts from zero and the scene names from one: level 0 gives "Level_1", level 4 gives
// "Level_5".
std::string SceneLoadManager::ChallengeSceneName(int levelCurrentChallenge) {
    return "Level_" + std::to_string(levelCurrentChallenge + 1);
}

void SceneLoadManager::LoadSceneChallenge() {
    const GameData* data = GameData::I();
    LoadAsyncScene(ChallengeSceneName(data ? data->LevelCurrentChallenge() : 0));
}

void SceneLoadManager::UnloadAsyncScene(std::string_view name, std::function<void()> callBack) {
    isUnloading = true;
    StartRoutine(UnloadRoutine(std::string(name), std::move(callBack)));
}

// Scenes are loaded one at a time, so a scene other than the active one is already gone; the unload
// completes on the next frame, as a background unload would.

Routine SceneLoadManager::UnloadRoutine(std::string name, std::function<void()> callBack) {
    co_await NextFrame{};
    // Of two unloads requested in the same frame, the first to resume clears the flag and the
    // other ends here without its callback.
    if (!isUnloading) co_return;
    isUnloading = false;
    if (callBack) callBack();
    Log::Info("Scene " + name + " is unloaded!!!");
}

}  // namespace tikkel
