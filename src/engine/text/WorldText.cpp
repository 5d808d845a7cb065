/*
 * Converts a text from world units to screen pixels and queues it: the pose's scale and the
 * camera's pixels per unit size the box and font, and the adjusted style is a copy.
 */
#include "engine/text/WorldText.h"

#include <cmath>

#include "engine/text/TextRenderer.h"

namespace tikkel {

void WorldText::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    if (text.empty()) return;
    const float ppu = context.camera.pixelsPerUnit();
    const Vector2 box = Vector2::Scale(boxSize, {std::fabs(pose.scale.x), std::fabs(pose.scale.y)}) * ppu;
    const Vector2 center = context.camera.WorldToScreen(pose.position);
    TextStyle onScreen = style;
    onScreen.fontSize = static_cast<int>(std::lround(worldFontSize * std::fabs(pose.scale.y) * ppu));
    // At 8 pixels on screen, a minimum of 12 becomes 8.
    onScreen.minFontSize = std::min(onScreen.minFontSize, onScreen.fontSize);
    if (onScreen.fontSize < 2) return;
    onScreen.color = style.color * color_ * override.tint;
    context.text.Draw(context.drawList, KeyWith(override), text, onScreen,
                      {center.x - box.x * 0.5f, center.y - box.y * 0.5f, box.x, box.y});
}

}  // namespace tikkel
