/*
 * Turns presses and drags into a value between two limits and shows that value by moving the
 * anchors of the fill and the handle. A pointer position goes through SetFromPointer, which makes
 * it a fraction of the area, then SetNormalizedValue and SetValue, which stores it, updates the
 * display and only then tells the listeners. Start shows the value once by itself, because
 * SetValue returns early when nothing changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {
namespace {
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
bool Vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::Start() {
    ShowValue();
}

// Limits that are equal or reversed give 0, which also avoids dividing by zero. With limits 0 to
// 10 a value of 2.5 gives 0.25.
float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * value);
}

void Slider::SetValue(float value, bool notify) {
    // std::clamp needs its bounds in order, so they are sorted first.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding: with whole numbers, a drag from 7.1 to 7.4 stays at 7
    // and notifies nobody.
    if (v == value_) return;
    value_ = v;
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
    // The limits are public and may change after the value was stored, so the fraction is clamped
    // again.
    const float n = std::clamp(normalizedValue(), 0.0f, 1.0f);
    const int axis = Vertical(direction) ? 1 : 0;
    // Works on a copy of the anchor and replaces one coordinate, so the anchors across the slider
    // keep their values.
    const auto along = [&](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        // The fill spans from the start edge to the value.
        const Vector2 min = fill->anchorMin(), max = fill->anchorMax();
        if (Reversed(direction))
            fill->SetAnchors(along(min, 1.0f - n), along(max, 1.0f));
        else
            fill->SetAnchors(along(min, 0.0f), along(max, n));
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = Reversed(direction) ? 1.0f - n : n;
        handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // Measured across the handle's area when there is one (its parent), else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = handle->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenPointToLocal(data.position, local)) return;
    const Rect r = area->rect();
    // With r.x = -50, a width of 200 and local.x = 30 this is 80 / 200 = 0.4, or 0.6 once reversed
    // below. An area without extent gives 0.
    float n = Vertical(direction) ? (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f)
                                  : (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f);
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

// A slider follows the finger from its first pixel: fine settings are small moves.
void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace tikkel
