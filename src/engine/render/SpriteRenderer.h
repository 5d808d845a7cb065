#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace tikkel {

// Draws an image from the assets folder (PNG or SVG) at its object's pose.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // asset path, "art/dev/lamp.svg"
    bool flipX = false;
    bool flipY = false;
    Vector2 pivot{0.5f, 0.5f};  // fraction of the image from its bottom-left corner
    Vector2 size;               // world units; zero takes the image size over pixelsPerUnit
    Rect sourceRect;            // part of the image in its authored pixels (a sheet cell); empty: all of it
    float pixelsPerUnit = 100.0f;

    // World size before the object's scale.
    Vector2 WorldSize(TextureCache& textures) const;
    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;
};

}  // namespace tikkel
