#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "match/GameController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/shop/ShopBoosterPopup.h"
#include "minitasks/MiniTaskStandIn.h"
#include "scenes/HomeSceneManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/home/HomeMenu.h"

namespace tikkel {

void BuildUICanvas() {
    UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
}

void BuildHomeScene() {
    BuildUICanvas();
    CreateGameObject("HomeSceneManager")->AddComponent<HomeSceneManager>();
}

void RegisterMenuTemplates() {
    Resources::Register(std::string("Prefabs/UI/") + HomeMenu::kIdentifier, HomeMenu::BuildTemplate);
    Resources::Register(std::string("Prefabs/UI/") + GamePlayMenu::kIdentifier, GamePlayMenu::BuildTemplate);
    Resources::Register(std::string("Prefabs/UI/") + ShopBoosterPopup::kIdentifier,
                        ShopBoosterPopup::BuildTemplate);
    MiniTaskStandIn::RegisterTemplates();
    // A task solved after the night was lost counts for nothing.
    MiniTaskPopup::nightLost = [] { return GameController::Exists() && GameController::Instance().isLose; };
}

}  // namespace tikkel
