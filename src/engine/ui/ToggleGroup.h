#pragma once

#include "engine/core/Component.h"

namespace tikkel {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Called by a toggle of the group that was turned on.
    void NotifyOn(Toggle& toggle);
    // Whether a toggle of the group may turn itself off.
    bool CanTurnOff(const Toggle& toggle) const;
};

}  // namespace tikkel
