/*
 * Runs a hold-the-lever puzzle in which a routine counts seconds while the lever is down. Press
 * lowers the lever, starts the disc turning and starts Tick; Release stops Tick and, if the count
 * is not yet full, undoes the progress. secondMouseDown carries the count between them, and check
 * turns false once the job is done, so that a further press starts no new count until ResetTask.
 */
#include "minitasks/puzzles/CharcoalDiscManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "minitasks/ForegroundClock.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadHoldDriver.h"
#include "minitasks/PressHoldHintHand.h"

namespace tikkel {

void CharcoalDiscManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<CharcoalDiscManager>(root, kLayout, MissionIngameName::CharcoalDisc);
    popup.handTut = BoundObject(root, "tut");
    popup.hand = BoundObject(root, "hand");
    PressHoldHintHand::AddTo(popup.hand.Get());
    popup.pointerRotate = BoundWidget<RectTransform>(root, "pointerRotate");
    if (GameObject* lever = UiFactory::FindChild(root, "leverRotate")) {
        popup.leverRotate = lever->GetComponent<RectTransform>();
        popup.lever = lever->AddComponent<HoldButton>();
    }
    auto* pad = root.AddComponent<PadHoldDriver>();
    pad->popup = &popup;
    pad->buttons.push_back(popup.lever);
}

void CharcoalDiscManager::Awake() {
    MiniTaskPopup::Awake();
    if (HoldButton* button = lever.Get()) {
        button->onPress = [this] { Press(); };
        button->onRelease = [this] { Release(); };
    }
}

// Navigation begins on the lever, the one control of this popup.
GameObject* CharcoalDiscManager::NavigationStart() const {
    return lever ? &lever->gameObject() : nullptr;
}

void CharcoalDiscManager::ResetTask() {
    // Every opening is a fresh disc to grind, so the task can be done again at the next point.
    secondMouseDown = 0;
    check = true;
    LiftLever();
}

// The turn lasts longer than the task, so it may still be running when the popup is hidden.
void CharcoalDiscManager::OnDisable() {
    if (pointerRotate) tween::Kill(pointerRotate->transform());
}

void CharcoalDiscManager::Press() {
    PlayerMoved(false);
    const bool sound = AudioManager::Exists();
    if (sound) AudioManager::Instance().Shot("ClickMiniTaskBtn");
    if (RectTransform* handle = leverRotate.Get()) {
        handle->SetAnchoredPosition(kLeverDown);
        handle->transform().SetLocalRotation(kLeverDownAngle);
    }
    if (RectTransform* disc = pointerRotate.Get()) {
        // The turn left from an earlier press is killed so that two tweens do not drive the same
        // rotation.
        tween::Kill(disc->transform());
        // The target is relative to the present angle. With maxTimeRepare at 3 the disc turns 240
        // in 6 s, or 40 a second: let go after 1.5 s it rests at 60, and the next press aims for
        // 300.
        tween::LocalRotate(disc->transform(), disc->transform().localRotation() + kDiscTurn,
                           static_cast<float>(maxTimeRepare + 3))
            .SetEase(Ease::Linear);
    }
    if (sound) AudioManager::Instance().Shot("MusicPlayer");
    // A routine left from an earlier press would count alongside the new one and finish the task
    // too soon.
    StopRoutine(tick_);
    tick_ = check ? StartRoutine(Tick()) : RoutineHandle{};
}

// With maxTimeRepare at 3, the waits ending at 1, 2 and 3 s raise the count to 3, and the one
// ending at 4 s finds it full and closes the popup. The wait comes before the test, so a short tap
// counts nothing.
Routine CharcoalDiscManager::Tick() {
    while (true) {
        co_await WaitForegroundSeconds(1.0);
        if (secondMouseDown < maxTimeRepare) {
            ++secondMouseDown;
            if (!check) co_return;
            continue;
        }
        check = false;
        // The grinder falls silent before the task's own closing sound.
        if (AudioManager::Exists()) AudioManager::Instance().StopShot();
        Close();
        co_return;
    }
}

void CharcoalDiscManager::Release() {
    if (AudioManager::Exists()) AudioManager::Instance().StopShot();
    // Only an unfilled count is thrown away. Once it is full, the lever stays down and the count
    // is kept, which is also the state after the task has finished.
    if (secondMouseDown < maxTimeRepare) {
        secondMouseDown = 0;
        if (pointerRotate) tween::Kill(pointerRotate->transform());
        LiftLever();
    }
    StopRoutine(tick_);
    tick_ = {};
}

void CharcoalDiscManager::LiftLever() {
    if (RectTransform* handle = leverRotate.Get()) {
        handle->SetAnchoredPosition(kLeverUp);
        handle->transform().SetLocalRotation(0.0f);
    }
}

}  // namespace tikkel
