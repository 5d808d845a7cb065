#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/RenderContext.h"
#include "engine/tween/TweenTargets.h"

namespace tikkel {

// Base of everything the render system draws each frame, tinted by its colour (which tweens can tint
// and fade). A renderer can also be drawn again at any pose with a tint, which is how afterimage trails
// are made.
class Renderer : public Component, public IColorTarget {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    Color color() const override { return color_; }
    void SetColor(Color value) override { color_ = value; }

    // The object's world pose now.
    Pose CurrentPose() const;
    // Submits the renderer at its current pose.
    void Submit(RenderContext& context) const { SubmitAt(context, CurrentPose(), {}); }
    virtual void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const = 0;

protected:
    Color color_ = Color::White();

    SortKey KeyWith(const DrawOverride& override) const {
        return {sortingLayer, sortingOrder + override.orderOffset};
    }
};

}  // namespace tikkel
