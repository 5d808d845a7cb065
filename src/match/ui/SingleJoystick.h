#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace tikkel {

class Image;
class RectTransform;

// The on-screen analogue stick: a ring (the image on this object) and a knob (the image on its first
// child). Dragging gives a value inside the unit circle; a floating stick's ring follows a finger
// pulled past its rim, never leaving the screen. With no finger on it the stick shows the keyboard
// and gamepad axis, so every reader steers the same way with either.
class SingleJoystick : public Component,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    bool joystickStaysInFixedPosition = false;
    int joystickHandleDistance = 4;  // knob offset = input × (ring size ÷ this)
    bool canDrag = true;             // a press on the ring counts as a drag at once
    float deadZone = 0.1f;           // finger input shorter than this reads as zero
    Ref<Image> bgImage;
    Ref<Image> joystickKnobImage;
    Vector2 inputVector;
    Vector2 unNormalizedInput;
    Vector2 bgImageStartPosition;
    static inline std::function<void(Vector2)> GetInputDirection;

    // The stick's value this frame, x right and y up.
    Vector2 GetInput() const;
    bool dragged() const { return dragging_; }
    // Lets go as if the finger had lifted.
    void SetPointerUp();
    // Puts the ring's centre under a screen point (a press in the drag area of a floating stick).
    void RecentreAt(Vector2 screen);

    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    RectTransform* Ring() const;
    RectTransform* Knob() const;
    void PlaceKnob(Vector2 value);
    void MoveRing(Vector2 screenDelta);
    bool ready_ = false;
    bool dragging_ = false;
};

}  // namespace tikkel
