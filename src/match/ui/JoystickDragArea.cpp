/*
 * Passes presses and drags on to the stick, recentring it before the press counts as a first drag,
 * and ignores them while no stick is set.
 */
#include "match/ui/JoystickDragArea.h"

#include "engine/ui/PointerEventData.h"
#include "match/ui/SingleJoystick.h"

namespace tikkel {

void JoystickDragArea::OnPointerDown(PointerEventData& data) {
    if (!joystick) return;
    joystick->RecentreAt(data.position);
    joystick->OnDrag(data);
}

void JoystickDragArea::OnDrag(PointerEventData& data) {
    if (joystick) joystick->OnDrag(data);
}

void JoystickDragArea::OnPointerUp(PointerEventData&) {
    if (joystick) joystick->SetPointerUp();
}

}  // namespace tikkel
