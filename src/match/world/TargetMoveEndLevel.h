#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// The hidden exit of the train night ("EndPointTarget"), shown once the machines are done.
class TargetMoveEndLevel : public Component {
public:
    bool pointing = false;  // its off-screen pointer leads the way

    void CheckWaypoint() { pointing = true; }
};

}  // namespace tikkel
