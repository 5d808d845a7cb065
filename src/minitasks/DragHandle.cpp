/*
 * Turns pointer events into moves of a piece in its parent's space. A press that begins while
 * canCheck is on stores the grab offset, and later drag events subtract it before MoveTo applies
 * the axis and the floor. Grab and MoveTo give keys and pads the same path without a pointer, and
 * both kinds of drag end in Release.
 */
#include "minitasks/DragHandle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {

Vector2 DragHandle::position() const {
    return transform().localPosition();
}

void DragHandle::SetPosition(Vector2 local) {
    transform().SetLocalPosition(local);
}

void DragHandle::ResetDrag() {
    dragging = false;
    held_ = false;
    offset = {};
}

bool DragHandle::PointerLocal(Vector2 screen, Vector2& local) const {
    const RectTransform* parent = gameObject().GetComponent<RectTransform>()->parentRect();
    return parent && parent->ScreenPointToLocal(screen, local);
}

void DragHandle::OnBeginDrag(PointerEventData& data) {
    Vector2 pointer;
    // Measured from where the finger went down, so the piece stays under it once it starts to move.
    if (!canCheck || !PointerLocal(data.pressPosition, pointer)) return;
    held_ = true;
    dragging = false;
    const Vector2 at = position();
    // A press at y 130 on a piece at y 100 stores 30, so a pointer at 150 puts the piece at 120.
    offset = vertical ? Vector2{0.0f, pointer.y - at.y} : pointer - at;
    if (onBegin) onBegin();
}

void DragHandle::OnDrag(PointerEventData& data) {
    Vector2 pointer;
    if (!held_ || !PointerLocal(data.position, pointer)) return;
    if (!dragging) {
        dragging = true;
        return;
    }
    MoveTo(pointer - offset);
}

void DragHandle::MoveTo(Vector2 to) {
    if (vertical) to.x = position().x;
    if (clampBelow) to.y = std::max(to.y, minY);
    SetPosition(to);
    if (onMove) onMove();
}

void DragHandle::OnEndDrag(PointerEventData&) {
    Release();
}

bool DragHandle::Grab() {
    if (!canCheck) return false;
    held_ = true;
    dragging = true;
    offset = {};
    if (onBegin) onBegin();
    return true;
}

void DragHandle::Release() {
    if (!held_) return;
    // Cleared before the callback, so a Release from inside onRelease returns at once.
    held_ = false;
    dragging = false;
    if (canCheck && onRelease) onRelease();
}

}  // namespace tikkel
