/*
 * Places an image on the screen in output pixels and queues it as one textured draw. The world
 * size comes from the explicit size or from the image, is scaled by the pose and the camera, and
 * then also decides how large a raster to ask the texture cache for. Sprites that are tiny or out
 * of view return before a texture is fetched.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace tikkel {

Vector2 SpriteRenderer::WorldSize(TextureCache& textures) const {
    if (size.x > 0.0f && size.y > 0.0f) return size;
    return (sourceRect.empty() ? textures.NativeSize(sprite) : sourceRect.size()) / pixelsPerUnit;
}

void SpriteRenderer::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    if (sprite.empty()) return;
    const Vector2 world = Vector2::Scale(WorldSize(context.textures), pose.scale);
    const float ppu = context.camera.pixelsPerUnit();
    const Vector2 pixels{std::fabs(world.x) * ppu, std::fabs(world.y) * ppu};
    if (pixels.x < 0.5f || pixels.y < 0.5f) return;
    const Vector2 anchor = context.camera.WorldToScreen(pose.position);
    // Skip what cannot reach the output whatever its rotation.
    const float reach = pixels.Magnitude();
    // The diagonal is the farthest a corner can be from the anchor while the pivot lies within the
    // image.
    if (anchor.x + reach < 0 || anchor.y + reach < 0 || anchor.x - reach > context.outputSize.x ||
        anchor.y - reach > context.outputSize.y)
        return;
    // The pivot is measured from the bottom but the screen from the top, so 0.25 becomes 0.75.
    const Vector2 screenPivot{pivot.x, 1.0f - pivot.y};
    // A vector image is rasterised whole, at the size that makes the part drawn come out at `pixels`.
    const Vector2 native = context.textures.NativeSize(sprite);
    // A cell 32 wide in a sheet 128 wide, drawn at 64 pixels, needs the whole sheet at 256.
    const Vector2 whole = sourceRect.empty() ? pixels
                                             : Vector2{pixels.x * native.x / sourceRect.width,
                                                       pixels.y * native.y / sourceRect.height};
    TextureDraw draw;
    draw.texture = context.textures.Get(sprite, static_cast<int>(std::ceil(whole.x)),
                                        static_cast<int>(std::ceil(whole.y)));
    // A missing image leaves here, before its zero native width is used as a divisor.
    if (!draw.texture) return;
    if (!sourceRect.empty()) {
        // The raster may differ from the authored size: at 256 for a native 128, k is 2 and a cell
        // at x = 32 is read from 64.
        const float k = static_cast<float>(draw.texture->width()) / native.x;
        draw.source = {sourceRect.x * k, sourceRect.y * k, sourceRect.width * k, sourceRect.height * k};
    }
    draw.dest = {anchor.x - screenPivot.x * pixels.x, anchor.y - screenPivot.y * pixels.y, pixels.x,
                 pixels.y};
    draw.pivot = screenPivot;
    draw.rotation = -pose.rotation;
    // A negative scale mirrors the image, and together with the flip flag the two cancel out.
    draw.flipX = flipX != (world.x < 0.0f);
    draw.flipY = flipY != (world.y < 0.0f);
    draw.tint = color_ * override.tint;
    context.drawList.Texture(KeyWith(override), draw);
}

}  // namespace tikkel
