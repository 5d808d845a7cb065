/*
 * Plays a lever task from the drag to the closing of the popup. Dragging the handle scales the
 * arm, and letting go at or below the mark, or pressing the button, leads to ThrowSwitch. From
 * there the steps are chained by tween completions: the knob slides, OnSwitchThrown runs, the
 * content shakes, the popup closes. `switched` lets one throw through per reset, and PutBack
 * undoes what the tweens moved.
 */
#include "minitasks/puzzles/LeverTaskPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"

namespace tikkel {
namespace {

constexpr float kThrowSeconds = 0.25f;
constexpr float kShakeSeconds = 2.0f;

}  // namespace

void SwitchLeverController::Awake() {
    vertical = true;
    restPosition = position();
}

void SwitchLeverController::PutBack() {
    ResetDrag();
    canCheck = true;
    SetPosition(restPosition);
}

bool SwitchLeverController::ReleaseReachedMark() {
    // Tested before the handle springs back, since afterwards the position would be the resting
    // one. Down is a smaller y, hence <=.
    const bool reached = switchFake2 && position().y <= switchFake2->transform().localPosition().y;
    SetPosition(restPosition);
    offset = {};
    return reached;
}

void LeverTaskPopup::BindLever(GameObject& root, LeverTaskPopup& popup, const char* leverName) {
    popup.content = BoundWidget<RectTransform>(root, "content");
    popup.switchBtn = BoundWidget<Button>(root, "switchBtn");
    popup.switch1 = BoundWidget<RectTransform>(root, "switch1");
    popup.switch2 = BoundWidget<RectTransform>(root, "switch2");
    popup.pos = BoundWidget<RectTransform>(root, "pos");
    popup.grip = BoundWidget<RectTransform>(root, "Grip");
    if (GameObject* handle = UiFactory::FindChild(root, leverName)) {
        auto* lever = handle->AddComponent<SwitchLeverController>();
        lever->switchFake2 = BoundWidget<RectTransform>(root, "switchFake2");
        popup.lever = lever;
    }
}

void LeverTaskPopup::Awake() {
    MiniTaskPopup::Awake();
    // Taken from the layout before anything moves; PutBack returns the knob and the machine to
    // these places.
    if (switch2) knobRest_ = switch2->transform().localPosition();
    if (content) contentRest_ = content->transform().localPosition();
    if (Button* button = switchBtn.Get()) button->onClick.AddListener([this] { ThrowSwitch(); });
    if (SwitchLeverController* handle = lever.Get()) {
        handle->onMove = [this] { ArmFollowsHandle(); };
        handle->onRelease = [this] {
            // Released too early: the handle is back at rest already, so the arm is stood upright
            // to match.
            if (!lever->ReleaseReachedMark()) return SetArmScale(1.0f);
            lever->canCheck = false;
            ThrowSwitch();
            PlayerMoved(true);
        };
    }
}

void LeverTaskPopup::LateUpdate() {
    if (grip && switch1) grip->transform().SetLocalPosition(ArmTip());
}

Vector2 LeverTaskPopup::ArmTip() const {
    if (!switch1) return {};
    const Transform& arm = switch1->transform();
    // A negative scale puts the tip below the hub: with the hub at y 50 and a length of 200, scale
    // 1 gives 250 and scale -1 gives -150.
    return arm.localPosition() + Vector2{0.0f, switch1->sizeDelta().y * arm.localScale().y};
}

void LeverTaskPopup::ArmFollowsHandle() {
    // Once the switch is thrown the arm belongs to the flip tween, and a drag must not write its
    // scale.
    if (!switch1 || !lever || switched) return;
    const float length = switch1->sizeDelta().y;
    if (length <= 0.0f) return;
    // With the hub at 50 and a length of 200, a handle at 150 gives 0.5, and one at -250 gives
    // -1.5, held to -1 so the arm never outgrows its length.
    SetArmScale(
        std::clamp((lever->position().y - switch1->transform().localPosition().y) / length, -1.0f, 1.0f));
}

void LeverTaskPopup::SetArmScale(float y) {
    if (switch1) switch1->transform().SetLocalScale({1.0f, y});
}

void LeverTaskPopup::ResetTask() {
    ShowTut(false);
    switched = false;
    if (lever) lever->canCheck = false;
}

void LeverTaskPopup::OnOpenEnded() {
    ShowTut(true);
    if (lever) lever->canCheck = true;
}

void LeverTaskPopup::ThrowSwitch() {
    // The button and the lever both end up here, so a second throw is dropped.
    if (switched) return;
    switched = true;
    ShowTut(false);
    if (AudioManager::Exists()) AudioManager::Instance().Shot("SwitchLevelButton");
    if (switch1) tween::ScaleY(switch1->transform(), -1.0f, kThrowSeconds).SetEase(Ease::Linear);
    if (!switch2 || !pos) return;
    tween::LocalMoveY(switch2->transform(), pos->transform().localPosition().y, kThrowSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // Runs before the content check, so a derived task reacts even when there is nothing
            // to shake.
            OnSwitchThrown();
            if (!content) return Close();
            tween::ShakeAnchorPos(*content, kShakeSeconds, {30.0f, 30.0f}, 10, 90.0f, true)
                .SetEase(Ease::Linear)
                .OnComplete([this] { Close(); });
        });
}

void LeverTaskPopup::PutBack() {
    // This leaves the lever armed; ResetTask is what locks it for an opening.
    if (lever) lever->PutBack();
    // The flip and the slide run on the transforms, the shake on the rectangle.
    if (switch1) {
        // Stopped before the scale is restored, or a flip still running would write over it.
        tween::Kill(switch1->transform());
        SetArmScale(1.0f);
    }
    if (switch2) {
        tween::Kill(switch2->transform());
        switch2->transform().SetLocalPosition(knobRest_);
    }
    if (content) {
        tween::Kill(*content);
        content->transform().SetLocalPosition(contentRest_);
    }
}

}  // namespace tikkel
