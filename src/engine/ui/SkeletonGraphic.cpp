/*
 * Draws an animated skeleton inside a UI rectangle as textured quads. Paint takes the skeleton
 * from the SkeletonAnimation on the same object and draws nothing without one.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <cmath>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace tikkel {

void SkeletonGraphic::Paint(UiPainter& painter) const {
    SkeletonAnimation* animation = GetComponent<SkeletonAnimation>();
    Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
    if (!skeleton) return;
    const RectTransform& rt = rectTransform();
    const Rect local = rt.rect();
    // The rig's origin goes to the middle of the rectangle's bottom edge, whatever the pivot.
    const Pose pose{{local.center().x, local.y}, 0.0f, Vector2::One() * unitsPerRigUnit};
    const float pixels = painter.PixelScale(rt);
    for (const SkeletonQuad& quad :
         SkeletonRenderer::BuildQuads(*skeleton, painter.FinalColor(*this), pose)) {
        // The size in pixels picks the texture's resolution; quads under half a pixel either way
        // are skipped.
        const float width = Vector2::Distance(quad.corners[0], quad.corners[1]) * pixels;
        const float height = Vector2::Distance(quad.corners[0], quad.corners[3]) * pixels;
        if (width < 0.5f || height < 0.5f) continue;
        const Texture* texture = painter.context().textures.Get(
            quad.image, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
        if (!texture) continue;
        const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<MeshVertex> vertices;
        // Two triangles share the diagonal from corner 0 to corner 2.
        for (const int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({quad.corners[i], quad.color, uv[i]});
        painter.Mesh(rt, texture, std::move(vertices));
    }
}

}  // namespace tikkel
