/*
 * Offers a revive against a countdown and settles the outcome once the popup has closed. The
 * countdown and the delayed decline button run as two routines side by side. Running out,
 * declining and a watched video all go through NoThanksClick, which stops both and starts the
 * closing animation. What tells them apart is isRevive: OnCloseEnded either brings up the lose
 * popup or revives the player and records it.
 */
#include "match/ui/results/RevivePopup.h"

#include <cmath>
#include <string>

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "match/GameController.h"
#include "match/MatchUi.h"
#include "match/actors/CharacterControl.h"
#include "match/ui/results/LosePopup.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {

void RevivePopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    RevivePopup* popup = root.AddComponent<RevivePopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    popup->btnRevive = BoundWidget<Button>(root, "btnRevive");
    popup->btnNoThanks = BoundWidget<Button>(root, "btnNoThanks");
    popup->waitTimeReviveText = BoundWidget<Text>(root, "waitTimeReviveText");
}

void RevivePopup::Awake() {
    if (Button* button = btnRevive.Get()) button->onClick.AddListener([this] { ReviveButtonClick(); });
    if (Button* button = btnNoThanks.Get()) button->onClick.AddListener([this] { NoThanksClick(); });
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->SetEventEndAnimClosePopup([this] { OnCloseEnded(); });
}

void RevivePopup::OnEnable() {
    // A countdown left over from an earlier showing would run beside the new one, and both would
    // take seconds off the same value.
    StopAllRoutines();
    MatchUi::Close("Popup/SettingPopup");
    isRevive = false;
    if (Text* text = waitTimeReviveText.Get()) text->text.clear();
    // Has to be set before the countdown starts, since that routine shows the value first and
    // waits afterwards.
    currentTimeWaitRevive = timeWaitRevive;
    if (Button* button = btnNoThanks.Get()) button->gameObject().SetActive(false);
    countdown_ = StartRoutine(WaitCountdown());
    noThanksDelay_ = StartRoutine(ShowNoThanksLater());
    if (API* ads = API::I()) ads->ShowBanner(BannerPosition::Bottom, BannerPlaceID::None);
}

Routine RevivePopup::WaitCountdown() {
    // From 5 the text goes 5, 4, 3, 2, 1, 0, each for a second. Zero still counts as time left;
    // the step to -1 ends the offer, six seconds after it began.
    while (true) {
        if (Text* text = waitTimeReviveText.Get())
            text->text = std::to_string(static_cast<int>(std::lround(currentTimeWaitRevive)));
        co_await WaitForSeconds{1.0};
        currentTimeWaitRevive -= 1.0f;
        if (currentTimeWaitRevive < 0.0f) {
            NoThanksClick();
            co_return;
        }
    }
}

Routine RevivePopup::ShowNoThanksLater() {
    co_await WaitForSeconds{kNoThanksDelay};
    if (Button* button = btnNoThanks.Get()) button->gameObject().SetActive(true);
}

void RevivePopup::HandleSafeChoice() {
    // Declining is the only way the back key can go; it waits until "No, thanks" is offered.
    if (Button* button = btnNoThanks.Get(); button && button->gameObject().activeSelf()) NoThanksClick();
}

void RevivePopup::ReviveButtonClick() {
    API* ads = API::I();
    if (!ads) return;
    // The clock stands still during the video; otherwise it could run out and close the offer
    // while the player is watching. The decline button's own delay keeps running.
    StopRoutine(countdown_);
    ads->ShowReward(
        [self = Ref<RevivePopup>(this)](bool success) {
            if (self) self->OnWatched(success);
        },
        RewardPlaceID::Revive);
}

void RevivePopup::OnWatched(bool success) {
    // The remaining time is not reset, but the new routine starts with a full second: stopped
    // while showing 3, it shows 3 again.
    if (!success) {
        // The offer goes on from where it stood.
        countdown_ = StartRoutine(WaitCountdown());
        return;
    }
    // Set before the closing starts, as OnCloseEnded decides by it. NoThanksClick serves here
    // merely as the common way out, not as a refusal.
    isRevive = true;
    NoThanksClick();
}

void RevivePopup::NoThanksClick() {
    StopRoutine(countdown_);
    StopRoutine(noThanksDelay_);
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) animator->CloseAnimator();
}

void RevivePopup::OnCloseEnded() {
    if (!isRevive) {
        MatchUi::PopAllMenus();
        MatchUi::Push(LosePopup::kIdentifier);
        Pop();
        return;
    }
    GameController* rules = GameController::Exists() ? &GameController::Instance() : nullptr;
    // Only a Tikkel player has a character to bring back; the analytics and the record below do
    // not depend on this test.
    if (rules && rules->typeCharacter == TypeCharacter::Tikkel)
        if (CharacterControl* player = rules->charControl.Get()) player->Revive();
    const int night = static_cast<int>(GameController::Night());
    TrackingManager* tracking = TrackingManager::Exists() ? &TrackingManager::Instance() : nullptr;
    if (tracking) tracking->TrackEvent(AnalyticEvent::ReviveMode(night));
    if (GameData* data = GameData::I()) {
        NightGamePlayData& record = data->GetNightGamePlayData(GameController::Night());
        // The revive event above goes out each time, the first-revive event only while this
        // night's flag is unset. Without GameData there is no flag to check, so the first-revive
        // event is not sent.
        if (!record.FirstReviveNights) {
            record.FirstReviveNights = true;
            data->SetNightGamePlayData(record);
            if (tracking) tracking->TrackEvent(AnalyticEvent::FirstReviveMode(night));
        }
    }
    Pop();
}

}  // namespace tikkel
