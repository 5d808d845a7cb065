#pragma once

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace tikkel {

class TextureCache;
class TextRenderer;

// What a renderer needs to submit its draws for the frame.
struct RenderContext {
    DrawList& drawList;
    TextureCache& textures;
    TextRenderer& text;
    CameraView camera;  // the main camera's view (a default view when the scene has none)
    Vector2 outputSize;
};

// Where a renderer is drawn from: its transform's world values now, or a remembered earlier pose.
struct Pose {
    Vector2 position;
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vector2 scale = Vector2::One();
};

// Changes applied on top of a renderer's own look, for drawing it again (afterimages, flashes).
struct DrawOverride {
    Color tint = Color::White();  // multiplies the renderer's colour and alpha
    int orderOffset = 0;          // added to the sorting order
};

}  // namespace tikkel
