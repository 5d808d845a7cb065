#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

struct SDL_Renderer;

namespace tikkel {

class Texture;

// Everything in a draw list is in output pixels: x to the right, y down, origin top-left.

// Draw order: lower sorting layers first, then lower orders, then submission order.
struct SortKey {
    int layer = 0;
    int order = 0;
};

// A textured quad. Rotation is clockwise on screen, about the pivot (a fraction of the destination,
// from its top-left corner); flips mirror the image inside the destination.
struct TextureDraw {
    const Texture* texture = nullptr;
    Rect source;  // texture pixels; empty means the whole texture
    Rect dest;
    float rotation = 0.0f;
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    Color tint;
};

// A rectangle with rounded corners; filled when outline is 0, otherwise a ring of that width inside it.
struct RectDraw {
    Rect rect;
    float radius = 0.0f;
    float outline = 0.0f;
    Color color;
};

// A polyline of a given width; closed joins the last point to the first.
struct LineDraw {
    std::vector<Vector2> points;
    float width = 1.0f;
    Color color;
    bool closed = false;
};

// A filled disc, or a ring of the outline width inside the radius.
struct CircleDraw {
    Vector2 center;
    float radius = 1.0f;
    float outline = 0.0f;
    Color color;
};

// Triangles with per-vertex colour and optional texture coordinates (0..1), for fills and meshes.
struct MeshVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};
struct MeshDraw {
    const Texture* texture = nullptr;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // empty: every three vertices make a triangle
};

// Direct drawing on the renderer, for effects the other kinds cannot express (the darkness layer).
struct CustomDraw {
    std::function<void(SDL_Renderer*)> draw;
};

using DrawShape = std::variant<TextureDraw, RectDraw, LineDraw, CircleDraw, MeshDraw, CustomDraw>;

struct DrawCommand {
    SortKey key;
    std::optional<Rect> clip;  // output pixels; nothing outside it is touched
    DrawShape shape;
};

}  // namespace tikkel
