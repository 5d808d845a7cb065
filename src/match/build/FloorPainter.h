#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace tikkel {

// The level's floor: carpet tiles of the office block, centred on the object.
class FloorPainter : public Renderer {
public:
    Vector2 size;
    float tile = 4.0f;

    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;
};

}  // namespace tikkel
