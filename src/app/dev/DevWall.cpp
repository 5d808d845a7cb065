/*
 * Builds wall blocks for the development rooms and draws them. Create gives the collider and the
 * renderer the same size, so what is seen matches what blocks; changing one later means changing
 * the other.
 */
#include "app/dev/DevWall.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderContext.h"

namespace tikkel {
namespace {
constexpr Color kWallColor = Color::FromHex(0x5a4a9a);
constexpr Color kWallEdge = Color::FromHex(0x1a1230);
}  // namespace

// Only the pose's position is used, so a wall ignores rotation and scale. At 40 pixels per unit a
// 4 by 1.2 block becomes 160 by 48 pixels with a corner radius of 0.3 × 40 = 12.
void DevWall::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    const float ppu = context.camera.pixelsPerUnit();
    const Vector2 c = context.camera.WorldToScreen(pose.position);
    const Rect box{c.x - size.x * 0.5f * ppu, c.y - size.y * 0.5f * ppu, size.x * ppu, size.y * ppu};
    const float radius = std::min(size.x, size.y) * 0.25f * ppu;
    context.drawList.FillRect(KeyWith(override), box, kWallColor, radius);
    context.drawList.OutlineRect(KeyWith(override), box, kWallEdge, 0.05f * ppu, radius);
}

GameObject* DevWall::Create(std::string name, Vector2 centre, Vector2 size, int layer) {
    GameObject* wall = CreateGameObject(std::move(name));
    wall->SetLayer(layer);
    wall->SetTag("Wall");
    wall->transform().SetPosition(centre);
    wall->AddComponent<BoxCollider2D>()->SetSize(size);
    wall->AddComponent<DevWall>()->size = size;
    return wall;
}

}  // namespace tikkel
