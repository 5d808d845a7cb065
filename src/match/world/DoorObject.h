#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// A door whose leaf blocks the way while shut ("Door"); opening comes with the world objects.
class DoorObject : public Component {
public:
    bool isVertical = false;
    bool doorModeRun = false;  // opens and shuts on its own
    float delayDoorOpenModeRun = 5.0f;
    float delayDoorCloseModeRun = 5.0f;
    float delayOnStart = 0.0f;
    bool isOpen = false;
};

}  // namespace tikkel
