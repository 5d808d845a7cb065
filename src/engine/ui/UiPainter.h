#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/RenderContext.h"

namespace tikkel {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// Walks a canvas's tree in draw order (parents before children, siblings in order), multiplying
// canvas-group alphas and narrowing the clip at masks, and turns each graphic into draw commands.
class UiPainter {
public:
    UiPainter(RenderContext& context, const Canvas& canvas, SortKey key);

    void Paint(const GameObject& root, Color tint);

    RenderContext& context() const { return context_; }
    SortKey key() const { return key_; }
    const std::optional<Rect>& clip() const { return clip_; }
    // The graphic's colour with its state tint, the canvas tint and the groups' alpha.
    Color FinalColor(const Graphic& graphic) const;
    // World (canvas space) to output pixels, y down.
    Vector2 ToOutput(Vector2 world) const;
    // The rectangle's upright box in output pixels, and whether it really is upright (no rotation).
    Rect OutputBox(const RectTransform& rt, bool* upright = nullptr) const;
    // The rectangle as it would stand unturned about its own centre, in output pixels, and how far it is
    // turned, in degrees clockwise on screen.
    Rect OutputBoxUnturned(const RectTransform& rt, float& rotation) const;
    // Output pixels per local unit of the rectangle (its horizontal scale on screen).
    float PixelScale(const RectTransform& rt) const;
    // Triangles given in the rectangle's local space (three vertices each).
    void Mesh(const RectTransform& rt, const Texture* texture, std::vector<MeshVertex> localVertices) const;

private:
    void PaintNode(const GameObject& node, float alpha);

    RenderContext& context_;
    const Canvas& canvas_;
    SortKey key_;
    Color tint_ = Color::White();
    float alpha_ = 1.0f;
    std::optional<Rect> clip_;
};

}  // namespace tikkel
