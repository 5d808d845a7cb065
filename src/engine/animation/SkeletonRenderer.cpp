/*
 * Turns a skeleton's current pose into coloured quads and the quads into textured meshes.
 * BuildQuads carries each attachment's corners through its bone and then the given pose. DrawQuads
 * projects them to the screen, drops those that would not be seen and adds the others to the draw
 * list. The quads hold no reference to the skeleton, so they can be built in one place and drawn
 * in another.
 */
#include "engine/animation/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/TextureCache.h"

namespace tikkel {
namespace {

Vector2 PlaceInWorld(const Pose& pose, Vector2 p) {
    // Scaling comes before rotation, so an uneven scale stretches along the object's own axes.
    return pose.position + Vector2::Scale(p, pose.scale).Rotated(pose.rotation);
}

}  // namespace

std::vector<SkeletonQuad> SkeletonRenderer::BuildQuads(const Pose& pose) const {
    SkeletonAnimation* animation = GetComponent<SkeletonAnimation>();
    Skeleton* skeleton = animation ? animation->skeleton() : nullptr;
    if (!skeleton) return {};
    return BuildQuads(*skeleton, color_, pose);
}

std::vector<SkeletonQuad> SkeletonRenderer::BuildQuads(Skeleton& skeleton, Color rendererTint,
                                                       const Pose& pose) {
    std::vector<SkeletonQuad> quads;
    // Must run before any bone is read, since the corners below depend on the bones' world
    // transforms.
    skeleton.UpdateWorldTransform();
    const Color tint = skeleton.color * rendererTint;
    if (tint.a <= 0.0f) return quads;
    const auto& bones = skeleton.bones();
    const auto& slots = skeleton.slots();
    for (const int index : skeleton.drawOrder()) {
        const Slot& slot = slots[index];
        const RegionAttachment* a = slot.attachment;
        // A slot may be showing nothing at the moment.
        if (!a) continue;
        const Bone& bone = bones[slot.data->bone];
        if (!bone.worldVisible) continue;
        const Color c = tint * slot.color * a->color;
        if (c.a <= 0.0f) continue;
        // Half sizes around the attachment's centre: width 40 at scale 0.5 gives x from -10 to 10.
        // A negative scale swaps the corners and so mirrors the image.
        const float hw = a->width * a->scaleX * 0.5f, hh = a->height * a->scaleY * 0.5f;
        const Vector2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        SkeletonQuad quad{a->image, {}, c};
        for (int i = 0; i < 4; ++i) {
            // The attachment turns about its own centre first and is then shifted within the bone.
            const Vector2 inBone = local[i].Rotated(a->rotation) + Vector2{a->x, a->y};
            quad.corners[i] = PlaceInWorld(pose, bone.LocalToWorld(inBone));
        }
        quads.push_back(quad);
    }
    return quads;
}

void SkeletonRenderer::DrawQuads(RenderContext& context, const std::vector<SkeletonQuad>& quads, SortKey key,
                                 Color tint) {
    const Vector2 out = context.outputSize;
    for (const SkeletonQuad& quad : quads) {
        const Color c = quad.color * tint;
        if (c.a <= 0.0f) continue;
        std::array<Vector2, 4> s;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (int i = 0; i < 4; ++i) {
            s[i] = context.camera.WorldToScreen(quad.corners[i]);
            minX = std::min(minX, s[i].x), maxX = std::max(maxX, s[i].x);
            minY = std::min(minY, s[i].y), maxY = std::max(maxY, s[i].y);
        }
        // The box around all four corners is tested, so a rotated quad is kept as long as its box
        // reaches the screen.
        if (maxX < 0 || maxY < 0 || minX > out.x || minY > out.y) continue;
        // Lengths of the top and left edges, which give the size in screen units even for a
        // rotated quad.
        const float width = Vector2::Distance(s[0], s[1]), height = Vector2::Distance(s[0], s[3]);
        if (width < 0.5f || height < 0.5f) continue;
        // The size asked for is rounded up, so 31.2 becomes 32.
        const Texture* texture = context.textures.Get(quad.image, static_cast<int>(std::ceil(width)),
                                                      static_cast<int>(std::ceil(height)));
        if (!texture) continue;
        MeshDraw mesh;
        mesh.texture = texture;
        const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) mesh.vertices.push_back({s[i], c, uv[i]});
        // Two triangles sharing the diagonal from top-left to bottom-right.
        mesh.indices = {0, 1, 2, 0, 2, 3};
        context.drawList.Add(key, std::move(mesh));
    }
}

void SkeletonRenderer::SubmitAt(RenderContext& context, const Pose& pose,
                                const DrawOverride& override) const {
    // The renderer's own colour is already in the quads; the override's tint is multiplied in
    // while drawing.
    DrawQuads(context, BuildQuads(pose), KeyWith(override), override.tint);
}

}  // namespace tikkel
