#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace tikkel {

class SingleJoystick;

// A wide patch of screen round a floating stick: a press anywhere in it brings the ring's centre
// under the finger and steers from there, so the thumb need not find the ring first.
class JoystickDragArea : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
public:
    Ref<SingleJoystick> joystick;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
};

}  // namespace tikkel
