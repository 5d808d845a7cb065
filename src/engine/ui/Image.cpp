/*
 * Draws a sprite or a flat panel. Paint takes the final colour and the output box from the
 * painter, fetches a texture sized for the pixels it will cover, and then picks the cheapest
 * fitting route: a rectangle or texture command when upright, or triangles from ImageMesh for
 * fills, slices and the remaining cases.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace tikkel {

void Image::SetFillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RenderSystem* render = RenderSystem::TryGet();
    if (!render || sprite.empty()) return;
    const Vector2 native = render->textures().NativeSize(sprite);
    // A native size of zero leaves the rectangle as it was.
    if (native.x > 0.0f && native.y > 0.0f) rectTransform().SetSize(native);
}

void Image::Paint(UiPainter& painter) const {
    const RectTransform& rt = rectTransform();
    const Color c = painter.FinalColor(*this);
    // Leaving here, before the texture is requested, spares invisible images the lookup.
    if (c.a <= 0.0f) return;
    Rect local = rt.rect();
    if (local.empty()) return;
    bool upright = false;
    const Rect box = painter.OutputBox(rt, &upright);
    RenderContext& context = painter.context();

    const Texture* texture = nullptr;
    if (!sprite.empty()) {
        if (preserveAspect) {
            const Vector2 native = context.textures.NativeSize(sprite);
            if (native.x > 0.0f && native.y > 0.0f) {
                // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100
                // rectangle gets min(0.5, 1) = 0.5, so it becomes 100 by 50, centred.
                const float fit = std::min(local.width / native.x, local.height / native.y);
                const Vector2 size = native * fit;
                local = {local.center().x - size.x * 0.5f, local.center().y - size.y * 0.5f, size.x, size.y};
            }
        }
        const float ppu = painter.PixelScale(rt);
        // A sliced picture keeps its own proportions: its corners are cut from it unstretched.
        const Vector2 drawn = type == Type::Sliced ? context.textures.NativeSize(sprite) : local.size();
        texture = context.textures.Get(sprite, static_cast<int>(drawn.x * ppu + 0.5f),
                                       static_cast<int>(drawn.y * ppu + 0.5f));
        // A named sprite without a texture draws nothing; going on would show it as a flat panel.
        if (!texture) return;
    }

    switch (type) {
        case Type::Filled:
            // This route also takes a null texture, so a flat panel can be filled too, though
            // without its rounded corners.
            painter.Mesh(rt, texture,
                         ImageMesh::Filled(local, fillMethod, fillOrigin, fillAmount_, fillClockwise, c));
            return;
        case Type::Sliced:
            if (texture) {
                const Vector2 native = context.textures.NativeSize(sprite);
                // Pixel borders become fractions of the picture: 12 of 48 pixels is 0.25. The
                // unscaled border is passed beside them for the positions.
                const SliceBorder uv{sliceBorder.left / native.x, sliceBorder.bottom / native.y,
                                     sliceBorder.right / native.x, sliceBorder.top / native.y};
                painter.Mesh(rt, texture, ImageMesh::Sliced(local, sliceBorder, uv, c));
                return;
            }
            break;
        case Type::Simple:
            break;
    }
    if (!texture && upright) {
        const float radius = cornerRadius * painter.PixelScale(rt);
        context.drawList.FillRect(painter.key(), box, c, radius, painter.clip());
        return;
    }
    // The box still covers the whole rectangle, while preserveAspect may have shrunk the local
    // one, so such images must go through the mesh below.
    if (texture && upright && !preserveAspect) {
        TextureDraw draw;
        draw.texture = texture;
        draw.dest = box;
        draw.tint = c;
        context.drawList.Texture(painter.key(), draw, painter.clip());
        return;
    }
    // Turned, mirrored or letterboxed: as triangles through the transform.
    painter.Mesh(rt, texture, ImageMesh::Quad(local, c));
}

}  // namespace tikkel
