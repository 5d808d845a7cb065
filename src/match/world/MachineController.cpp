/*
 * Counts down the hits a machine still needs and turns each one into a sound, smoke, lever
 * movement and one goal. InitData sets the count, UpdateProcess spends it, and the hit that
 * reaches zero goes on to Finish, which closes the collider and swaps the pictures. The Lose event
 * only makes the machine work out its pointer again.
 */
#include "match/world/MachineController.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "match/GameController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/GoalPointers.h"

namespace tikkel {
namespace {

constexpr float kPuffSeconds = 0.45f;

}  // namespace

void MachineController::Awake() {
    EventDispatcher::RegisterListener(EventID::Lose, {this, &MachineController::OnLose});
}

void MachineController::OnDestroy() {
    EventDispatcher::RemoveListener(EventID::Lose, {this, &MachineController::OnLose});
}

void MachineController::InitData(int hits) {
    numberActive = hits;
    pointerShown = false;
}

void MachineController::UpdateProcess() {
    if (AudioManager::Exists()) AudioManager::Instance().Shot(hitClip);
    // A hit on a finished machine has played its sound but stops here, so the count stays at zero
    // and no further goal is counted.
    if (Finished()) return;
    --numberActive;
    if (GameController::Exists()) {
        if (GamePlayMenu::Exists())
            GamePlayMenu::Instance().SetItemDisplayIngame(
                1, GameController::NightTarget(GameController::Night()));
        GameController::Instance().CheckWin(TypeCharacter::Tikkel, 1);
    }
    for (const Ref<GameObject>& puff : smoke) {
        if (!puff) continue;
        puff->SetActive(true);
        puff->transform().SetLocalScale({0.4f, 0.4f});
        tween::Kill(puff->transform());
        // The callback holds a Ref and tests it, because the puff may be gone when the tween ends.
        tween::Scale(puff->transform(), 1.0f, kPuffSeconds).OnComplete([puff] {
            if (puff) puff->SetActive(false);
        });
    }
    tween::Kill(transform(), true);
    tween::PunchScale(transform(), {0.12f, 0.12f}, 0.25f);
    if (control) {
        Transform& lever = control->transform();
        // kLeverStep serves as both distance and duration: a lever at 0 moves to -0.2 in 0.2
        // seconds.
        if (lever.localPosition().y > kLeverLowest)
            tween::LocalMoveY(lever, lever.localPosition().y - kLeverStep, kLeverStep);
    }
    if (Finished()) Finish();
}

void MachineController::Finish() {
    pointerShown = false;
    if (electric) electric->SetActive(true);
    if (myBox) myBox->SetEnabled(false);
    // Stops at the shorter list, so a renderer without a finished picture keeps the one it has.
    for (size_t i = 0; i < spr_original.size() && i < spr_done.size(); ++i)
        if (spr_original[i]) spr_original[i]->sprite = spr_done[i];
}

void MachineController::CheckPointMachine() {
    if (!gameObject().activeInHierarchy()) return;
    // An empty answer leaves the pointer as it was.
    if (const std::optional<bool> due = GoalPointersDue()) pointerShown = *due && !Finished();
}

void MachineController::OnLose(Component*, const std::any&) {
    CheckPointMachine();
}

}  // namespace tikkel
