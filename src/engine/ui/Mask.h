#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// Clips the children of its object to its rectangle (on screen, as an upright box), for drawing and
// for pointer hits alike.
class Mask : public Component {
public:
    // Whether the graphic on the mask's own object is drawn.
    bool showMaskGraphic = true;
};

}  // namespace tikkel
