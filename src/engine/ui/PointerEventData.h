#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class GameObject;

// One pointer's event as its handlers see it. Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;                 // since the pointer's last event
    Vector2 pressPosition;         // where it went down
    Ref<GameObject> hit;           // the top-most element under the pointer now (may be none)
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object being dragged
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a slider turns it off so the smallest move already drags
    Vector2 scrollDelta;           // wheel steps, for scroll events
};

}  // namespace tikkel
