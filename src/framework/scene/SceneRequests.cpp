/*
 * Passes scene requests to the loaders from SetLoaders, or loads a fixed scene when there is none.
 */
#include "framework/scene/SceneRequests.h"

#include <utility>

#include "engine/core/SceneManager.h"

namespace tikkel {

void SceneRequests::LoadHome(bool useLoading) {
    if (loadHome_)
        loadHome_(useLoading);
    else
        SceneManager::LoadSceneAsync("HomeScene");
}

void SceneRequests::LoadGamePlay() {
    if (loadGamePlay_)
        loadGamePlay_();
    else
        SceneManager::LoadSceneAsync("GamePlayMenu");
}

// Replaces both loaders; an empty function brings back the plain load for that request.
void SceneRequests::SetLoaders(std::function<void(bool)> home, std::function<void()> gamePlay) {
    loadHome_ = std::move(home);
    loadGamePlay_ = std::move(gamePlay);
}

}  // namespace tikkel
