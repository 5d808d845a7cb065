/*
 * Flips a stored state on a click and passes each change to the check graphic, the group and the
 * listeners, in that order.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace tikkel {

void Toggle::Start() {
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    ShowState();
    if (isOn_)
        if (ToggleGroup* g = group.Get()) g->NotifyOn(*this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Only switching off needs the group's consent.
    if (isOn_ && group && !group->CanTurnOff(*this)) return;
    SetIsOn(!isOn_);
}

}  // namespace tikkel
