/*
 * A click calls SceneManager directly, so SceneLoadManager's clearing of pools and UI is skipped
 * too.
 */
#include "scenes/LoadSceneGame.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace tikkel {

void LoadSceneGame::Start() {
    if (loadScene) loadScene->onClick.AddListener([] { SceneManager::LoadSceneAsync("GamePlayMenu"); });
}

}  // namespace tikkel
