#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace tikkel {

class Skeleton;
class SkeletonAnimation;

// One attachment as drawn: its image, its four corners in world space (top-left, top-right,
// bottom-right, bottom-left of the image) and its colour.
struct SkeletonQuad {
    std::string image;
    std::array<Vector2, 4> corners;
    Color color;
};

// Draws the skeleton of the SkeletonAnimation on its object, slot by slot in the skeleton's drawing
// order, at the renderer's sorting layer and order.
class SkeletonRenderer : public Renderer {
public:
    // The skeleton's attachments placed at `pose`, tinted by the skeleton's and this renderer's colour.
    std::vector<SkeletonQuad> BuildQuads(const Pose& pose) const;
    // Any skeleton's attachments placed at `pose` (world or a UI rectangle's local space).
    static std::vector<SkeletonQuad> BuildQuads(Skeleton& skeleton, Color rendererTint, const Pose& pose);
    static void DrawQuads(RenderContext& context, const std::vector<SkeletonQuad>& quads, SortKey key,
                          Color tint);

    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;
};

}  // namespace tikkel
