/*
 * Moves and scales a hand object through an endless press, hold and lift, using tweens paced by a
 * routine that starts on enable. Each step waits as long as its own tweens run, so a cycle takes
 * 0.25 + 0.5 + 0.25 = 1 second.
 */
#include "minitasks/PressHoldHintHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "minitasks/HintHand.h"

namespace tikkel {

void PressHoldHintHand::AddTo(GameObject* hand) {
    if (!hand) return;
    hand->AddComponent<HintHand>();
    hand->AddComponent<PressHoldHintHand>();
}

// Loop and OnDisable both work from this position, so it is read before a tween moves the hand.
void PressHoldHintHand::Awake() {
    rest_ = transform().localPosition();
}

void PressHoldHintHand::OnEnable() {
    StartRoutine(Loop());
}

// A disable can land in mid-press; the tweens are killed first so that they cannot overwrite the
// restored position and scale.
void PressHoldHintHand::OnDisable() {
    tween::Kill(transform());
    transform().SetLocalPosition(rest_);
    transform().SetLocalScale({1.0f, 1.0f});
}

Routine PressHoldHintHand::Loop() {
    Transform& hand = transform();
    while (true) {
        // hand_on
        tween::LocalMove(hand, rest_ - Vector2{0.0f, kPressDepth}, kPressSeconds).SetEase(Ease::OutQuad);
        tween::Scale(hand, 0.88f, kPressSeconds).SetEase(Ease::OutQuad);
        co_await WaitForSeconds{kPressSeconds};
        // hand_loop: a small push while it stays down
        tween::Scale(hand, 0.84f, kHeldSeconds / 2.0f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
        // The pulse takes 0.25 s in and 0.25 s back, which fills this wait.
        co_await WaitForSeconds{kHeldSeconds};
        // hand_off
        tween::Kill(hand);
        tween::LocalMove(hand, rest_, kPressSeconds).SetEase(Ease::InQuad);
        tween::Scale(hand, 1.0f, kPressSeconds).SetEase(Ease::InQuad);
        co_await WaitForSeconds{kPressSeconds};
    }
}

}  // namespace tikkel
