#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawCommands.h"

struct SDL_Renderer;

namespace tikkel {

// The frame's draw commands: collected in any order, then sorted (layer, order, submission) and drawn.
class DrawList {
public:
    void Add(DrawCommand command);
    void Add(SortKey key, DrawShape shape, std::optional<Rect> clip = std::nullopt) {
        Add(DrawCommand{key, clip, std::move(shape)});
    }

    // Shorthands for the common shapes.
    void Texture(SortKey key, const TextureDraw& draw, std::optional<Rect> clip = std::nullopt) {
        Add(key, draw, clip);
    }
    void FillRect(SortKey key, const Rect& rect, Color color, float radius = 0.0f,
                  std::optional<Rect> clip = std::nullopt) {
        Add(key, RectDraw{rect, radius, 0.0f, color}, clip);
    }
    void OutlineRect(SortKey key, const Rect& rect, Color color, float width, float radius = 0.0f,
                     std::optional<Rect> clip = std::nullopt) {
        Add(key, RectDraw{rect, radius, width, color}, clip);
    }
    void Line(SortKey key, Vector2 from, Vector2 to, float width, Color color,
              std::optional<Rect> clip = std::nullopt) {
        Add(key, LineDraw{{from, to}, width, color, false}, clip);
    }
    void Circle(SortKey key, Vector2 center, float radius, Color color, float outline = 0.0f,
                std::optional<Rect> clip = std::nullopt) {
        Add(key, CircleDraw{center, radius, outline, color}, clip);
    }

    // Stable sort by layer and order; commands with equal keys keep their submission order.
    void Sort();
    // Draws every command in list order; leaves the renderer's clip and colours reset.
    void Execute(SDL_Renderer* renderer) const;
    void Clear() { commands_.clear(); }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace tikkel
