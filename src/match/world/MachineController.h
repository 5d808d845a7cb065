#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// A machine of the train night, hit with the hand tool; hits come with the world objects.
class MachineController : public Component {
public:
    int numberActive = 3;  // hits still needed
};

}  // namespace tikkel
