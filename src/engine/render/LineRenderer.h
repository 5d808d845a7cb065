#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace tikkel {

// A polyline through points, in world units: relative to the object (and moving with it) unless
// useWorldSpace is set.
class LineRenderer : public Renderer {
public:
    std::vector<Vector2> points;
    float width = 0.1f;  // world units
    bool useWorldSpace = false;
    bool loop = false;  // joins the last point back to the first

    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;
};

}  // namespace tikkel
