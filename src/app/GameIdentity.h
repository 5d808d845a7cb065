#pragma once

#include "engine/system/AppIdentity.h"

namespace tikkel {

// The game's name as the engine is told it at start (tests tell it the same).
inline AppIdentity GameIdentity() {
    return {.title = "Tikkel Nights", .dataFolder = "tikkel-nights", .environmentPrefix = "TIKKEL"};
}

}  // namespace tikkel
