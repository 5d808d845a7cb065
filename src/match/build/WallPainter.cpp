/*
 * Turns a wall outline into draw commands in screen pixels, scaling sizes by the camera's pixels
 * per unit. Axis-aligned boxes go out as rounded rectangles, and other outlines are cut into
 * convex pieces and sent as one mesh. Both ways end with a second, translucent outline under its
 * own sort key, above the darkness layer.
 */
#include "match/build/WallPainter.h"

#include <algorithm>

#include "engine/physics/ConvexPieces.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/SortingLayers.h"
#include "match/level/LevelGeometry.h"

namespace tikkel {
namespace {

constexpr Color kFace = Color::FromHex(0x5a4a9a);
constexpr Color kTop = Color::FromHex(0x8a7fa8);
constexpr Color kEdge = Color::FromHex(0x1a1230);
// Drawn over the night's darkness, so the layout reads even far from any lamp.
constexpr Color kRim = Color::FromHex(0x7565b0, 0.55f);

// Independent of the wall's own key, so moving the wall to another layer leaves its rim above the
// darkness.
SortKey RimKey() {
    return {SortingLayer::kDarkness + 1, 0};
}

}  // namespace

void WallPainter::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    if (outline.empty()) return;
    const CameraView& view = context.camera;
    const float ppu = view.pixelsPerUnit();
    const SortKey key = KeyWith(override);
    if (LevelGeometry::IsAxisAlignedBox(outline)) {
        const auto [low, high] = LevelGeometry::Bounds(outline);
        // World y points up and screen y down, so the box's top left corner comes from the lowest
        // x and the highest y.
        const Vector2 topLeft = view.WorldToScreen(pose.position + Vector2{low.x, high.y});
        const Rect box{topLeft.x, topLeft.y, (high.x - low.x) * ppu, (high.y - low.y) * ppu};
        // The 0.9 unit cap stops big walls from getting ever rounder. At 40 pixels per unit a 1 by
        // 4 wall gives min(40, 160, 36) * 0.35 = 12.6 pixels.
        const float radius = std::min({box.width, box.height, 0.9f * ppu}) * 0.35f;
        context.drawList.FillRect(key, box, kFace * override.tint, radius);
        // The lit top of the panel, so walls read as raised above the floor.
        const float lip = std::min(box.height * 0.45f, 0.35f * ppu);
        // Lip plus radius is at most 0.45 + 0.35 = 0.8 of the box height, so some of the face
        // stays visible below even on thin walls.
        context.drawList.FillRect(key, {box.x, box.y, box.width, lip + radius}, kTop * override.tint, radius);
        context.drawList.OutlineRect(key, box, kEdge * override.tint, std::max(2.0f, 0.06f * ppu), radius);
        context.drawList.OutlineRect(RimKey(), box, kRim * override.tint, std::max(1.5f, 0.05f * ppu),
                                     radius);
        return;
    }
    MeshDraw mesh;
    std::vector<Vector2> screen;
    for (Vector2 p : outline) screen.push_back(view.WorldToScreen(pose.position + p));
    for (const std::vector<Vector2>& piece : ConvexPieces(screen, 8)) {
        const int base = static_cast<int>(mesh.vertices.size());
        for (Vector2 p : piece) mesh.vertices.push_back({p, kFace * override.tint, {}});
        // Fans each piece from its first vertex, which is valid only because the piece is convex:
        // five vertices give 0-1-2, 0-2-3 and 0-3-4. The base offsets these indices past the
        // pieces already in the mesh.
        for (size_t i = 1; i + 1 < piece.size(); ++i) {
            mesh.indices.push_back(base);
            mesh.indices.push_back(base + static_cast<int>(i));
            mesh.indices.push_back(base + static_cast<int>(i) + 1);
        }
    }
    ShapeGeometry::AppendPolyline(mesh, screen, std::max(2.0f, 0.06f * ppu), true, kEdge * override.tint);
    context.drawList.Add(key, std::move(mesh));
    // The rim needs a mesh of its own because a mesh is added under a single sort key.
    MeshDraw rim;
    ShapeGeometry::AppendPolyline(rim, screen, std::max(1.5f, 0.05f * ppu), true, kRim * override.tint);
    context.drawList.Add(RimKey(), std::move(rim));
}

}  // namespace tikkel
