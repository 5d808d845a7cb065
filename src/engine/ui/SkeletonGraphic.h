#pragma once

#include "engine/ui/Graphic.h"

namespace tikkel {

// Draws the skeleton of the SkeletonAnimation on its object inside a UI rectangle: the rig's origin at
// the middle of the rectangle's bottom edge, `unitsPerRigUnit` canvas units to one rig unit.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { raycastTarget = false; }

    float unitsPerRigUnit = 100.0f;

    void Paint(UiPainter& painter) const override;
};

}  // namespace tikkel
