#pragma once

#include <deque>
#include <vector>

#include "engine/animation/SkeletonRenderer.h"

namespace tikkel {

// Fading copies of the skeleton's recent poses, drawn just behind it. Takes a picture of the
// SkeletonRenderer on its object every `interval` seconds while emitting.
class AfterimageTrail : public Renderer {
public:
    float interval = 0.05f;
    float lifetime = 0.3f;  // seconds a copy takes to fade out
    Color tint = Color(0.75f, 0.92f, 1.0f, 0.5f);
    bool emitting = true;

    void SetEmitting(bool value);
    size_t copyCount() const { return copies_.size(); }

    void LateUpdate() override;
    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;

private:
    struct Copy {
        double time = 0.0;
        std::vector<SkeletonQuad> quads;
    };
    std::deque<Copy> copies_;
    double lastCopy_ = -1e9;
};

}  // namespace tikkel
