#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace tikkel {

// A wall drawn as a raised panel: an axis-aligned box as a rounded block with a lit top edge, any
// other outline as its filled shape. The outline is in the object's local space.
class WallPainter : public Renderer {
public:
    std::vector<Vector2> outline;

    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;
};

}  // namespace tikkel
