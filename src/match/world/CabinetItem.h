#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// A hiding cabinet ("Cabinet"); hiding comes with the world objects.
class CabinetItem : public Component {
public:
    bool occupied = false;
};

}  // namespace tikkel
