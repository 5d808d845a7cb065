/*
 * Shows the boosters a player can try before a night and starts the countdown once the shop has
 * closed. BuildTemplate creates one row per entry of listSkillInfo, and each opening refills those
 * rows through OnEnable. Closing goes through the animation, whose end event leads to
 * OnCloseEnded.
 */
#include "match/ui/shop/ShopBoosterPopup.h"

#include <algorithm>
#include <cassert>

#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "match/GameController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/shop/BoosterItemShopController.h"

namespace tikkel {

void ShopBoosterPopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    ShopBoosterPopup* popup = root.AddComponent<ShopBoosterPopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->closeButton = BoundWidget<Button>(root, "closeButton");
    // Without a listContent object no rows are made and listItem stays empty, which SetDataForItem
    // copes with.
    if (GameObject* list = UiFactory::FindChild(root, "listContent"))
        for (size_t i = 0; i < popup->listSkillInfo.size(); ++i)
            popup->listItem.emplace_back(&BoosterItemShopController::Create(*list));
    popup->popupAnimator = &animator;
}

void ShopBoosterPopup::Awake() {
    if (Button* button = closeButton.Get()) button->onClick.AddListener([this] { CloseButtonClick(); });
    if (PopupAnimatorController* animator = popupAnimator.Get())
        animator->SetEventEndAnimClosePopup([this] { OnCloseEnded(); });
}

void ShopBoosterPopup::OnEnable() {
    SetDataForItem();
}

void ShopBoosterPopup::SetDataForItem() {
    // Boosters taken at an earlier opening do not carry over.
    if (GameController::Exists()) GameController::listSkillAdded.clear();
    // Taking the smaller size keeps the index valid in both lists: with no rows built, the loop
    // does not run at all.
    const size_t rows = std::min(listItem.size(), listSkillInfo.size());
    for (size_t i = 0; i < rows; ++i) {
        if (BoosterItemShopController* row = listItem[i].Get()) {
            row->SetItemInfo(listSkillInfo[i]);
            row->UpdateItem();
        }
    }
}

void ShopBoosterPopup::CloseButtonClick() {
    assert(popupAnimator && "the shop's template gives it its animation");
    popupAnimator->CloseAnimator();
}

// Runs at the end of the closing animation, so the countdown does not begin while the shop still
// covers the screen.
void ShopBoosterPopup::OnCloseEnded() {
    if (GamePlayMenu::Exists()) GamePlayMenu::Instance().StartCountdown();
    Pop();
}

}  // namespace tikkel
