/*
 * Puts together the home scene and the shared UI canvas, and registers the builder of each menu
 * and popup under its resource path. Popups that need parts from another layer are wrapped in a
 * lambda: it runs the popup's own BuildTemplate, then adds the currency header, the video bonus or
 * both. It also gives the mini-tasks their test for a lost night, which answers false while no
 * GameController exists.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "match/GameController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/results/LosePopup.h"
#include "match/ui/results/MoreTimePopup.h"
#include "match/ui/results/RevivePopup.h"
#include "match/ui/results/WinModeRunTopDownPopup.h"
#include "match/ui/results/WinPopupController.h"
#include "match/ui/shop/BoosterItemShopController.h"
#include "match/ui/shop/ShopBoosterPopup.h"
#include "meta/currency/BonusCurencyAdsController.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/currency/NotEnoughtCoinPopup.h"
#include "meta/daily/DailyRewardPopup.h"
#include "meta/settings/FirstEditProfilePopup.h"
#include "meta/settings/SettingPopup.h"
#include "meta/skins/NewSkinPopup.h"
#include "minitasks/MiniTaskPuzzles.h"
#include "minitasks/MiniTaskStandIn.h"
#include "scenes/HomeSceneManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/home/HomeMenu.h"

namespace tikkel {

void BuildUICanvas() {
    UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
}

void BuildHomeScene() {
    // The canvas with its CanvasManager comes first, because HomeSceneManager calls
    // CanvasManager::Init in Awake and may push a popup in Start.
    BuildUICanvas();
    CreateGameObject("HomeSceneManager")->AddComponent<HomeSceneManager>();
}

namespace {

// Every rewarded-video button shows the diamond bonus its video brings besides its own reward.
void ShowVideoBonus(const Ref<Button>& button) {
    // An empty reference is passed over, so a popup whose layout lacks the button still builds.
    if (Button* b = button.Get()) BonusCurencyAdsController::Attach(b->gameObject());
}

}  // namespace

// Each key is the folder prefix plus the popup's identifier. HomeSceneManager hands the same
// prefix to CanvasManager::Init and then pushes by identifier alone, so the prefix has to change
// in both places together.
void RegisterMenuTemplates() {
    Resources::Register(std::string("Prefabs/UI/") + HomeMenu::kIdentifier, HomeMenu::BuildTemplate);
    Resources::Register(std::string("Prefabs/UI/") + GamePlayMenu::kIdentifier, GamePlayMenu::BuildTemplate);
    // The shop shows the player's coins and diamonds: the header joins it here, where both layers meet.
    Resources::Register(std::string("Prefabs/UI/") + ShopBoosterPopup::kIdentifier, [](GameObject& root) {
        // BuildTemplate has to run first: it makes the children and the component that the next
        // lines look up, and the GetComponent result is used without a null test. The other
        // wrapped popups below depend on the same order.
        ShopBoosterPopup::BuildTemplate(root);
        // The header is built only when the panel is found, since keepClearOf needs the panel's
        // rectangle to stay clear of.
        if (GameObject* panel = UiFactory::FindChild(root, "mainContent"))
            CurrencyManager::Build(root).keepClearOf = panel->GetComponent<RectTransform>();
        // The bonus goes on the try button of each shop row, so listItem must already be filled by
        // this point.
        for (const Ref<BoosterItemShopController>& row : root.GetComponent<ShopBoosterPopup>()->listItem)
            if (row) ShowVideoBonus(row->tryButton);
    });
    Resources::Register(std::string("Prefabs/UI/") + NotEnoughtCoinPopup::kIdentifier,
                        NotEnoughtCoinPopup::BuildTemplate);
    Resources::Register(std::string("Prefabs/UI/") + MoreTimePopup::kIdentifier, [](GameObject& root) {
        MoreTimePopup::BuildTemplate(root);
        ShowVideoBonus(root.GetComponent<MoreTimePopup>()->getAdsButton);
    });
    Resources::Register(std::string("Prefabs/UI/") + RevivePopup::kIdentifier, [](GameObject& root) {
        RevivePopup::BuildTemplate(root);
        ShowVideoBonus(root.GetComponent<RevivePopup>()->btnRevive);
    });
    // Registered without a wrapper, as this popup gets neither the header nor a video bonus.
    Resources::Register(std::string("Prefabs/UI/") + LosePopup::kIdentifier, LosePopup::BuildTemplate);
    // A won night pays coins and diamonds: the header shows them land.
    Resources::Register(std::string("Prefabs/UI/") + WinPopupController::kIdentifier, [](GameObject& root) {
        WinPopupController::BuildTemplate(root);
        if (GameObject* panel = UiFactory::FindChild(root, "mainContent"))
            CurrencyManager::Build(root).keepClearOf = panel->GetComponent<RectTransform>();
        // This stands outside the panel test, so the reward button gets its bonus even when no
        // header was built.
        ShowVideoBonus(root.GetComponent<WinPopupController>()->rewardCoinButton);
    });
    Resources::Register(
        std::string("Prefabs/UI/") + WinModeRunTopDownPopup::kIdentifier, [](GameObject& root) {
            WinModeRunTopDownPopup::BuildTemplate(root);
            if (GameObject* panel = UiFactory::FindChild(root, "mainContent"))
                CurrencyManager::Build(root).keepClearOf = panel->GetComponent<RectTransform>();
            ShowVideoBonus(root.GetComponent<WinModeRunTopDownPopup>()->x2RewardButton);
        });
    Resources::Register(std::string("Prefabs/UI/") + NewSkinPopup::kIdentifier, [](GameObject& root) {
        NewSkinPopup::BuildTemplate(root);
        ShowVideoBonus(root.GetComponent<NewSkinPopup>()->getAdsButton);
    });
    Resources::Register(std::string("Prefabs/UI/") + DailyRewardPopup::kIdentifier, [](GameObject& root) {
        DailyRewardPopup::BuildTemplate(root);
        ShowVideoBonus(root.GetComponent<DailyRewardPopup>()->claimX2);
    });
    Resources::Register(std::string("Prefabs/UI/") + SettingPopup::kIdentifier, SettingPopup::BuildTemplate);
    Resources::Register(std::string("Prefabs/UI/") + FirstEditProfilePopup::kIdentifier,
                        FirstEditProfilePopup::BuildTemplate);
    // The mini-task popups register their own templates, so a new puzzle is added there and not in
    // this list.
    MiniTaskPuzzles::RegisterTemplates();
    MiniTaskStandIn::RegisterTemplates();
    // A task solved after the night was lost counts for nothing.
    MiniTaskPopup::nightLost = [] { return GameController::Exists() && GameController::Instance().isLose; };
}

}  // namespace tikkel
