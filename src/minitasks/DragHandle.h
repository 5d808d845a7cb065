#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace tikkel {

// A piece the player drags: a lever, a card, a box, a tape. It moves in its parent's space, in y only
// (a lever, a card) or freely; the first drag event after a press only arms it, so a tap does not
// nudge it. Input can be switched off with canCheck; the task decides what a release means.
class DragHandle : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool vertical = false;
    bool canCheck = true;
    bool dragging = false;
    Vector2 offset;
    // The lowest the piece can be dragged (a card stops at the bottom of the reader).
    bool clampBelow = false;
    float minY = 0.0f;

    std::function<void()> onBegin;
    std::function<void()> onMove;
    std::function<void()> onRelease;

    Vector2 position() const;
    void SetPosition(Vector2 local);
    // Not held, no offset (the task decides where it goes).
    void ResetDrag();
    // Keys and pads: picked up where it is (while input is on), and let go as a release.
    bool Grab();
    void Release();
    bool held() const { return held_; }
    // Moves it towards `to` as far as its axis and its floor let it.
    void MoveTo(Vector2 to);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    bool PointerLocal(Vector2 screen, Vector2& local) const;

    bool held_ = false;  // this press began while input was on
};

}  // namespace tikkel
