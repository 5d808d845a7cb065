/*
 * Acts out strokes with a looping routine that starts each tween and then waits for it. Play ends
 * the old loop, stores the strokes and starts a new one. Stop also runs on disable and restores
 * scale and alpha, so a gesture cut off halfway leaves no trace on the next one.
 */
#include "minitasks/HintHand.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {
namespace {

constexpr float kPressedScale = 0.82f;

}  // namespace

void HintHand::Awake() {
    image_ = GetComponent<Image>();
    if (image_) {
        image_->sprite = kSprite;
        image_->raycastTarget = false;
    }
    // The hand's position is where its fingertip points.
    if (auto* rect = GetComponent<RectTransform>()) rect->SetPivot(kFingertip);
}

void HintHand::OnDisable() {
    Stop();
}

void HintHand::Stop() {
    if (loop_) StopRoutine(loop_);
    loop_ = {};
    name_.clear();
    tween::Kill(transform());
    transform().SetLocalScale(Vector2::One());
    if (image_) {
        tween::Kill(*image_);
        image_->SetAlpha(1.0f);
    }
}

void HintHand::Play(std::string name, std::vector<Stroke> strokes) {
    // Loop walks strokes_ by reference, so it has to be stopped before the vector is replaced.
    Stop();
    if (strokes.empty() || !gameObject().activeInHierarchy()) return;
    name_ = std::move(name);
    strokes_ = std::move(strokes);
    loop_ = StartRoutine(Loop());
}

Vector2 HintHand::PointFrom(const Transform& space, Vector2 local) const {
    // Goes through world space, the one space both containers share; a hand without a parent uses
    // world coordinates directly.
    const Vector2 world = space.TransformPoint(local);
    const Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

Routine HintHand::Loop() {
    Transform& hand = transform();
    while (true) {
        for (const Stroke& stroke : strokes_) {
            hand.SetLocalPosition(stroke.from);
            if (image_) tween::Fade(*image_, 1.0f, kPressSeconds);
            co_await WaitForSeconds{kPressSeconds};
            tween::Scale(hand, kPressedScale, kPressSeconds).SetEase(Ease::OutQuad);
            co_await WaitForSeconds{kPressSeconds};
            // A sliding stroke lasts 0.18 + 0.18 + 0.7 + 0.18 + 0.45 = 1.69 s; a tap skips the
            // slide and lasts 0.99 s.
            if (stroke.to != stroke.from) {
                tween::LocalMove(hand, stroke.to, kSlideSeconds).SetEase(Ease::InOutQuad);
                co_await WaitForSeconds{kSlideSeconds};
            }
            tween::Scale(hand, 1.0f, kPressSeconds).SetEase(Ease::OutQuad);
            co_await WaitForSeconds{kPressSeconds + kRestSeconds};
        }
        // The hand jumps back to the first stroke while faded out, and that stroke fades it in
        // again.
        if (image_) tween::Fade(*image_, 0.0f, kPressSeconds);
        co_await WaitForSeconds{kPressSeconds + kRestSeconds};
    }
}

}  // namespace tikkel
