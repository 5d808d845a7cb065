#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// The start point, where the night begins and keys are brought.
class TargetKeyLevel : public Component {
public:
    bool winVfxPlayed = false;

    // The victory burst over the start point.
    void WinVFXStartPoint() { winVfxPlayed = true; }
};

}  // namespace tikkel
