/*
 * Scrolls a content rectangle behind a view by moving its anchored position. Drag, wheel and
 * SetNormalizedPosition all end in SetContentPosition, which respects locked axes and reports
 * changes. Bounds measures both rectangles in the view's space, and Offset turns that into the
 * correction needed to close a gap at an edge. While a drag lasts, LateUpdate measures the
 * velocity; afterwards it uses that velocity to coast or spring back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {
namespace {

// Pulling past the edge moves the content less and less, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 in a view of 400 gives 1 - 1 / 1.1375, about 0.121, times 400, so about 48.
    // The sign follows the pull.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has passed the target, from either side, or when it began on it. Landing
    // exactly there with no speed prevents an oscillation.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBox) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return false;
    view = v->rect();
    // Going through world corners takes the content's own scale and rotation into account; the
    // result is the upright box around them.
    const auto corners = c->GetWorldCorners();
    Vector2 lo = v->transform().InverseTransformPoint(corners[0]), hi = lo;
    for (const Vector2& corner : corners) {
        const Vector2 p = v->transform().InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, around its pivot, so it stays put.
    const Vector2 size = hi - lo, pivot = c->pivot();
    const Vector2 excess{std::max(0.0f, view.width - size.x), std::max(0.0f, view.height - size.y)};
    lo -= Vector2::Scale(excess, pivot);
    hi += Vector2::Scale(excess, Vector2::One() - pivot);
    contentBox = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, box;
    if (!Bounds(view, box)) return offset;
    // The delta is a move not yet made, so callers can test a position before applying it. If the
    // view starts at -200 and the content's left edge would be at -150, the offset is -50.
    const float minX = box.x + delta.x, maxX = box.xMax() + delta.x;
    const float minY = box.y + delta.y, maxY = box.yMax() + delta.y;
    if (horizontal) {
        if (minX > view.x)
            offset.x = view.x - minX;
        else if (maxX < view.xMax())
            offset.x = view.xMax() - maxX;
    }
    if (vertical) {
        if (minY > view.y)
            offset.y = view.y - minY;
        else if (maxY < view.yMax())
            offset.y = view.yMax() - maxY;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Listeners hear only about real changes, and they are called after the move, so they get the
    // new position.
    if (position == current) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    // Measured from where the pointer went down, so the distance covered before the drag was
    // recognised is not lost. On failure dragging_ is not set here.
    if (!v || !c || !v->ScreenPointToLocal(data.pressPosition, pointerStart_)) return;
    contentStart_ = c->anchoredPosition();
    previousPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    Vector2 local;
    if (!dragging_ || !v || !c || !v->ScreenPointToLocal(data.position, local)) return;
    // Worked out afresh from the start of the drag rather than added up per event, so the rubber
    // resistance does not accumulate.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = Offset(position - c->anchoredPosition());
    // This puts the content exactly at the edge. The elastic case then gives back part of the
    // pull: 100 past the edge in a view of 400 shows as about 48.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = v->rect();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Turning the wheel up shows what is above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical && !horizontal) {
        // In a vertical-only list the stronger wheel axis drives the scrolling, so a sideways
        // wheel works too.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    const Vector2 current = c->anchoredPosition();
    Vector2 position = current + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += Offset(position - current);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = Offset({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            const float off = axis == 0 ? offset.x : offset.y;
            // The spring starts from the coasting speed, so a flick past the edge runs on into the
            // bounce.
            if (movementType == MovementType::Elastic && off != 0.0f) {
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to 135 after one second, however many frames that
                // took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 now = c->anchoredPosition();
        const Vector2 measured = (now - previousPosition_) / dt;
        // Blending smooths out uneven pointer events; at 60 frames per second each frame
        // contributes about a sixth. Holding still before release lets the speed fade, so the
        // content does not fly off.
        velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    // Stored after any move above, so the next frame's measurement covers only what happens from
    // here on.
    previousPosition_ = c->anchoredPosition();
}

Vector2 ScrollRect::normalizedPosition() {
    Rect view, box;
    if (!Bounds(view, box)) return {};
    const auto axis = [](float viewMin, float viewSize, float boxMin, float boxSize) {
        const float room = boxSize - viewSize;
        // With a view of 400, content of 1000 and the view starting 150 into it, this is 150 / 600
        // = 0.25. Content pulled past an edge gives values outside 0 to 1, and content that fits
        // gives 0.
        return room > 0.0f ? (viewMin - boxMin) / room : 0.0f;
    };
    return {axis(view.x, view.width, box.x, box.width), axis(view.y, view.height, box.y, box.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* c = content.Get();
    Rect view, box;
    if (!c || !Bounds(view, box)) return;
    const Vector2 now = normalizedPosition();
    const Vector2 room{std::max(0.0f, box.width - view.width), std::max(0.0f, box.height - view.height)};
    // Moving the content by -room × change of the normalised value shows that part of it.
    SetContentPosition(c->anchoredPosition() - Vector2::Scale(room, value - now));
}

}  // namespace tikkel
