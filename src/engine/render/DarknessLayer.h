#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace tikkel {

struct LightMapHolder;

// The night: everything drawn below its sorting layer is darkened to `color`, except where Light2D
// components shine. Built as a light map (the darkness colour, lights added on top) that multiplies
// the frame, which every SDL renderer can do. Covers the whole view, or a world-size box centred
// on the object when `size` is set.
class DarknessLayer : public Renderer {
public:
    DarknessLayer();
    ~DarknessLayer() override;

    // Battery saving: the light map at a quarter of the output's size and no glow pass.
    static inline bool lowEffects = false;

    Vector2 size;  // world units; zero covers the whole view
    float glow =
        0.18f;  // light also added over the frame, so pools read as coloured light, not just less dark

    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;

private:
    mutable std::shared_ptr<LightMapHolder> lightMap_;  // shared with the frame's draw command
};

}  // namespace tikkel
