/*
 * Switches off the group's other toggles when one turns on; those calls pass false, so they do not
 * come back here.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"

namespace tikkel {

void ToggleGroup::NotifyOn(Toggle& toggle) {
    for (Toggle* other : Engine::Get().FindObjectsOfType<Toggle>(true))
        if (other != &toggle && other->group.Get() == this) other->SetIsOn(false);
}

bool ToggleGroup::CanTurnOff(const Toggle&) const {
    return allowSwitchOff;
}

}  // namespace tikkel
