/*
 * Waits withDelay seconds, then loads the scene one build index above the active one through
 * SceneLoadManager; an empty scene name loads nothing.
 */
#include "scenes/LoadNextScene.h"

#include "engine/core/SceneManager.h"
#include "scenes/SceneLoadManager.h"

namespace tikkel {

void LoadNextScene::Start() {
    StartRoutine(LoadAfterDelay());
}

Routine LoadNextScene::LoadAfterDelay() {
    co_await WaitForSeconds{withDelay};
    const std::string next =
        SceneManager::GetSceneNameByBuildIndex(SceneManager::GetActiveScene().buildIndex + 1);
    if (!next.empty()) SceneLoadManager::Instance().LoadSceneWithName(next);
}

}  // namespace tikkel
