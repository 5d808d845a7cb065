/*
 * Forwards the match's menu, popup and scene calls to CanvasManager and SceneRequests, keeping a
 * running list of the identifiers it was asked to open.
 */
#include "match/MatchUi.h"

#include "framework/scene/SceneRequests.h"
#include "framework/ui/CanvasManager.h"

namespace tikkel {

void MatchUi::Init(std::string_view dataPath, std::string_view firstMenu) {
    opened_.emplace_back(firstMenu);
    CanvasManager::Init(std::string(dataPath), firstMenu);
}

void MatchUi::Push(std::string_view identifier, const std::vector<std::any>& params) {
    // Recorded before the stack is asked, so the identifier stays listed even when nothing opens.
    opened_.emplace_back(identifier);
    CanvasManager::Push(identifier, params);
}

void MatchUi::Close(std::string_view identifier) {
    CanvasManager::Pop(identifier);
}

void MatchUi::PopAllMenus() {
    CanvasManager::PopAllLayer(eUILayer::Menu);
}

void MatchUi::PopAllPopups() {
    CanvasManager::PopAllLayer(eUILayer::Popup);
}

void MatchUi::LoadGamePlayScene() {
    SceneRequests::LoadGamePlay();
}

void MatchUi::LoadHomeScene(bool useLoading) {
    SceneRequests::LoadHome(useLoading);
}

}  // namespace tikkel
