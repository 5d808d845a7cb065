/*
 * Offers extra seconds for a rewarded video and turns the answer into a resumed night or the lose
 * popup. Both answers end in the same closing animation; isGetMoreTime, cleared in OnEnable and
 * set in OnWatched, tells OnCloseEnded which way to go. The characters and monsters get their
 * MoreTime as soon as the video pays, the gameplay menu only once the popup has closed.
 */
#include "match/ui/results/MoreTimePopup.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/MatchUi.h"
#include "match/MoreTimeRecords.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterManager.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/results/LosePopup.h"
#include "services/ads/API.h"

namespace tikkel {

void MoreTimePopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    MoreTimePopup* popup = root.AddComponent<MoreTimePopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    popup->closeButton = BoundWidget<Button>(root, "closeButton");
    popup->getAdsButton = BoundWidget<Button>(root, "getAdsButton");
    popup->valueRewardText = BoundWidget<Text>(root, "valueRewardText");
    popup->blockClickObj = BoundObject(root, "blockClickObj");
}

void MoreTimePopup::Awake() {
    if (Button* button = closeButton.Get()) button->onClick.AddListener([this] { CloseButtonClick(); });
    if (Button* button = getAdsButton.Get()) button->onClick.AddListener([this] { GetAdsButtonClick(); });
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->SetEventEndAnimClosePopup([this] { OnCloseEnded(); });
}

void MoreTimePopup::OnEnable() {
    // Read anew on each showing, so the text and valueReward agree: 30 would read "+30s".
    valueReward = MoreTimeLoseSeconds();
    // Appended, not added: g++ 12 at -O3 warns falsely (-Wrestrict) on "+" + std::string.
    if (Text* text = valueRewardText.Get())
        text->text = std::string("+").append(std::to_string(valueReward)).append("s");
    // Hidden until ShowNoThanksLater has waited its 3 seconds. HandleSafeChoice goes by the
    // button's active state, so this holds back the back key as well.
    ShowBound(closeButton, false);
    isGetMoreTime = false;
    StartRoutine(ShowNoThanksLater());
}

Routine MoreTimePopup::ShowNoThanksLater() {
    co_await WaitForSeconds{kNoThanksDelay};
    ShowBound(closeButton, true);
}

void MoreTimePopup::HandleSafeChoice() {
    if (Button* button = closeButton.Get(); button && button->gameObject().activeSelf()) CloseButtonClick();
}

void MoreTimePopup::GetAdsButtonClick() {
    API* ads = API::I();
    if (!ads) return;
    // Raised before the request so that no tap gets through while the video is pending. A failed
    // video lowers it again and leaves the offer open.
    if (GameObject* blocker = blockClickObj.Get()) blocker->SetActive(true);
    ads->ShowReward(
        [self = Ref<MoreTimePopup>(this)](bool success) {
            if (self) self->OnWatched(success);
        },
        RewardPlaceID::GetMoreTimeLose);
}

void MoreTimePopup::OnWatched(bool success) {
    if (!success) {
        if (GameObject* blocker = blockClickObj.Get()) blocker->SetActive(false);
        return;
    }
    // Must be set before the closing starts, because OnCloseEnded reads it to choose between going
    // on and losing.
    isGetMoreTime = true;
    CloseButtonClick();
    if (LevelController* level = LevelController::Exists() ? &LevelController::Instance() : nullptr) {
        // Characters already dead are passed over, so extra time does not reach them; monsters
        // have no such test.
        for (const Ref<CharacterManager>& character : level->listCharacter)
            if (character && !character->IsDead()) character->MoreTime();
        for (const Ref<BossManager>& monster : level->listMonster)
            if (monster) monster->MoreTime();
    }
}

void MoreTimePopup::CloseButtonClick() {
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) animator->CloseAnimator();
}

void MoreTimePopup::OnCloseEnded() {
    Pop();
    if (isGetMoreTime) {
        if (GamePlayMenu::Exists()) GamePlayMenu::Instance().MoreTime();
        return;
    }
    if (GameController::Exists()) GameController::Instance().isLose = false;
    // The menus are cleared before the push; the other way round the lose popup would be swept
    // away with them.
    MatchUi::PopAllMenus();
    MatchUi::Push(LosePopup::kIdentifier);
}

}  // namespace tikkel
