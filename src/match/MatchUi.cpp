#include "match/MatchUi.h"

#include "engine/core/SceneManager.h"
#include "engine/system/Log.h"

namespace tikkel {

void MatchUi::Init(std::string_view dataPath, std::string_view firstMenu) {
    Log::Info("UI stack at " + std::string(dataPath) + " opens " + std::string(firstMenu));
    opened_.emplace_back(firstMenu);
}

void MatchUi::Push(std::string_view identifier) {
    Log::Info("Open " + std::string(identifier));
    opened_.emplace_back(identifier);
}

void MatchUi::PopAllMenus() {}

void MatchUi::PopAllPopups() {}

void MatchUi::LoadGamePlayScene() { SceneManager::LoadSceneAsync("GamePlayMenu"); }

}  // namespace tikkel
