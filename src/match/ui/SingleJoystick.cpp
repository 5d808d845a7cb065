/*
 * Turns pointer drags on a ring image into a vector no longer than 1, and moves the knob and, for
 * a floating stick, the ring to match. Start finds the two images and re-anchors the ring, and
 * until it has succeeded ready_ keeps drags and recentring from doing anything. OnDrag stores the
 * value and sets dragging_, which makes GetInput prefer the finger over the Input stick until
 * SetPointerUp clears it. GetInputDirection is static, so one callback serves the sticks together.
 */
#include "match/ui/SingleJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {

RectTransform* SingleJoystick::Ring() const {
    return bgImage ? bgImage->GetComponent<RectTransform>() : nullptr;
}
RectTransform* SingleJoystick::Knob() const {
    return joystickKnobImage ? joystickKnobImage->GetComponent<RectTransform>() : nullptr;
}

void SingleJoystick::Start() {
    Image* ring = GetComponent<Image>();
    Image* knob =
        transform().childCount() > 0 ? transform().children().front()->GetComponent<Image>() : nullptr;
    if (!ring) Log::Error("There is no joystick image attached to this script.");
    if (!knob) Log::Error("There is no joystick handle image attached to this script.");
    if (!ring || !knob) return;
    bgImage = ring;
    joystickKnobImage = knob;
    transform().SetAsLastSibling();
    // Anchored by its bottom-right corner, where it stays on screen.
    RectTransform* rect = Ring();
    const Vector2 size = rect->size();
    const Vector2 pivot = rect->pivot();
    // Moves the reference point to the bottom-right corner without shifting the ring on screen. A
    // 280 by 280 ring with a centred pivot at (260, 240) gets (400, 100).
    bgImageStartPosition =
        rect->anchoredPosition() + Vector2{(1.0f - pivot.x) * size.x, (0.0f - pivot.y) * size.y};
    rect->SetPivot({1.0f, 0.0f});
    rect->SetAnchoredPosition(bgImageStartPosition);
    ready_ = true;
}

Vector2 SingleJoystick::GetInput() const {
    // A drag below the dead zone reads as zero, and above it the value is passed on without
    // rescaling. The callback in OnDrag gets inputVector without this cut.
    if (dragging_) return inputVector.Magnitude() < deadZone ? Vector2{} : inputVector;
    if (const Input* input = Input::TryGet()) return input->stick();
    return {};
}

void SingleJoystick::Update() {
    if (ready_ && !dragging_) PlaceKnob(GetInput());
}

void SingleJoystick::PlaceKnob(Vector2 value) {
    RectTransform* ring = Ring();
    RectTransform* knob = Knob();
    if (!ring || !knob) return;
    const Vector2 size = ring->size();
    // At least 1, so a distance of 0 cannot divide by zero. With the default 4, full deflection on
    // a 280-wide ring moves the knob 70 units.
    const float divisor = static_cast<float>(std::max(1, joystickHandleDistance));
    knob->SetAnchoredPosition({value.x * size.x / divisor, value.y * size.y / divisor});
}

void SingleJoystick::OnPointerDown(PointerEventData& data) {
    if (canDrag) OnDrag(data);
}

void SingleJoystick::OnDrag(PointerEventData& data) {
    RectTransform* ring = Ring();
    if (!ready_ || !ring) return;
    Vector2 local;
    if (!ring->ScreenPointToLocal(data.position, local)) return;
    const Vector2 size = ring->size();
    // Local coordinates start at the bottom-right pivot, so x runs from -width to 0 and y from 0
    // to height, and both map to -1..1. On a 280 ring the point (140, 140) gives (2, 0), which is
    // shortened to (1, 0) and counts as past the rim.
    const Vector2 value{2.0f * (local.x / size.x) + 1.0f, 2.0f * (local.y / size.y) - 1.0f};
    dragging_ = true;
    unNormalizedInput = value;
    inputVector = value.Magnitude() > 1.0f ? value.Normalized() : value;
    PlaceKnob(inputVector);
    if (!joystickStaysInFixedPosition && unNormalizedInput.Magnitude() > inputVector.Magnitude())
        MoveRing(data.delta);
    if (GetInputDirection) GetInputDirection(inputVector);
}

void SingleJoystick::MoveRing(Vector2 screenDelta) {
    RectTransform* ring = Ring();
    const Canvas* canvas = ring->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Vector2 screen = canvas ? canvas->pixelSize() / scale : Canvas::ScreenSize();
    const Vector2 size = ring->size();
    Vector2 at = ring->anchoredPosition() + screenDelta / scale;
    // With the pivot at bottom right, x is the right edge and y the bottom edge. The inner max
    // keeps the upper bound from dropping below the lower one on a small screen, which std::clamp
    // does not allow.
    at.x = std::clamp(at.x, size.x, std::max(size.x, screen.x));
    at.y = std::clamp(at.y, 0.0f, std::max(0.0f, screen.y - size.y));
    ring->SetAnchoredPosition(at);
}

void SingleJoystick::RecentreAt(Vector2 screen) {
    RectTransform* ring = Ring();
    if (!ready_ || !ring || joystickStaysInFixedPosition) return;
    Vector2 local;
    if (!ring->ScreenPointToLocal(screen, local)) return;
    const Vector2 size = ring->size();
    const Vector2 centre{-0.5f * size.x, 0.5f * size.y};
    const Canvas* canvas = ring->canvas();
    // MoveRing divides by the scale, so the canvas-unit offset is multiplied by it first.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Local units are canvas units; the move goes through the same clamp as a drag.
    MoveRing((local - centre) * scale);
}

void SingleJoystick::OnPointerUp(PointerEventData&) {
    SetPointerUp();
}

void SingleJoystick::SetPointerUp() {
    dragging_ = false;
    inputVector = {};
    unNormalizedInput = {};
    // Listeners get a zero vector, or they would keep the last direction after the finger lifts.
    if (GetInputDirection) GetInputDirection({});
    PlaceKnob({});
}

}  // namespace tikkel
