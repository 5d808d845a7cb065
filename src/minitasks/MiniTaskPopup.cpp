/*
 * Runs a task popup from opening to removal: reset on enable, hint hand after the opening, then
 * one guarded way to close. Close reports either before the close animation or from its end
 * callback, depending on reportAfterClose; without an animator it reports and pops straight away.
 * The event listeners stay registered from Awake to OnDestroy, so their handlers first check that
 * the popup is active.
 */
#include "minitasks/MiniTaskPopup.h"

#include <utility>

#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/PopupAnimatorController.h"

namespace tikkel {

void MiniTaskPopup::Awake() {
    if (handTut) handTut->SetActive(false);
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) {
        animator->SetEventEndAnimOpenPopup([this] { OnOpenEnded(); });
        animator->SetEventStartAnimClosePopup([] {
            if (AudioManager::Exists()) AudioManager::Instance().Shot("CompleteTask");
        });
        animator->SetEventEndAnimClosePopup([this] {
            if (reportAfterClose) Report();
            Pop();
        });
    }
    EventDispatcher::RegisterListener(EventID::Lose, {this, &MiniTaskPopup::OnLose});
    // The flag has to be set before Awake and then left alone, since OnDestroy reads it again to
    // decide whether to unregister.
    if (listensDoneTut)
        EventDispatcher::RegisterListener(EventID::DoneTutMiniTask, {this, &MiniTaskPopup::OnDoneTut});
}

void MiniTaskPopup::OnDestroy() {
    EventDispatcher::RemoveListener(EventID::Lose, {this, &MiniTaskPopup::OnLose});
    if (listensDoneTut)
        EventDispatcher::RemoveListener(EventID::DoneTutMiniTask, {this, &MiniTaskPopup::OnDoneTut});
}

void MiniTaskPopup::OnEnable() {
    closing_ = false;
    ResetTask();
}

void MiniTaskPopup::ShowTut(bool show) {
    if (!show) {
        if (handTut) handTut->SetActive(false);
        return;
    }
    if (!showTut) return;
    showTut = false;
    if (handTut) handTut->SetActive(true);
}

HintHand* MiniTaskPopup::hintHand() const {
    return handTut ? handTut->GetComponent<HintHand>() : nullptr;
}

void MiniTaskPopup::PlayHandAnimation(std::string name, std::vector<HintHand::Stroke> strokes) {
    if (HintHand* hand = hintHand()) hand->Play(std::move(name), std::move(strokes));
}

void MiniTaskPopup::PlayerMoved(bool tellOthers) {
    ShowTut(false);
    if (tellOthers) EventDispatcher::PostEvent(EventID::DoneTutMiniTask, this);
}

void MiniTaskPopup::Close() {
    // A second Close during the animation would report the task twice; OnEnable clears the flag
    // for the next opening.
    if (closing_) return;
    // Returns before closing_ is set and before any report; taking the popup off is left to
    // OnLose.
    if (nightLost && nightLost()) return;
    closing_ = true;
    if (!reportAfterClose) Report();
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) {
        animator->CloseAnimator();
        return;
    }
    if (reportAfterClose) Report();
    Pop();
}

void MiniTaskPopup::Report() {
    EventDispatcher::PostEvent(EventID::MissionCompleled, this, missionIngameName);
}

void MiniTaskPopup::OnLose(Component*, const std::any&) {
    if (!gameObject().activeInHierarchy()) return;
    PutBack();
    Pop();
}

void MiniTaskPopup::OnDoneTut(Component*, const std::any&) {
    if (gameObject().activeInHierarchy()) ShowTut(false);
}

}  // namespace tikkel
