/*
 * Collects draw commands and plays them back on an SDL renderer. Execute follows the list as it
 * stands, so Sort has to run after the last Add for layers and orders to count. Textures go to
 * SDL's copy calls, while rectangles, lines and circles are first turned into triangles by
 * ShapeGeometry and share DrawMesh with real meshes. Execute leaves the list filled; Clear empties
 * it for reuse.
 */
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeGeometry.h"
#include "engine/render/Texture.h"

namespace tikkel {
namespace {

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

void DrawMesh(SDL_Renderer* renderer, const MeshDraw& mesh) {
    if (mesh.vertices.empty()) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices)
        vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    // Null indices make SDL take the vertices in order, three to a triangle; a null texture draws
    // plain vertex colours.
    SDL_RenderGeometry(renderer, mesh.texture ? mesh.texture->handle() : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()),
                       mesh.indices.empty() ? nullptr : mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

void DrawTexture(SDL_Renderer* renderer, const TextureDraw& draw) {
    if (!draw.texture || draw.dest.empty() || draw.tint.a <= 0.0f) return;
    SDL_Texture* texture = draw.texture->handle();
    const SDL_Color tint = ToSdl(draw.tint);
    // Colour and alpha mod stay on the SDL texture after the draw, so they are set each time, even
    // for a white tint; otherwise the last tint would carry over.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_Rect source{};
    const bool whole = draw.source.empty();
    if (!whole)
        source = {static_cast<int>(draw.source.x), static_cast<int>(draw.source.y),
                  static_cast<int>(draw.source.width), static_cast<int>(draw.source.height)};
    const SDL_FRect dest{draw.dest.x, draw.dest.y, draw.dest.width, draw.dest.height};
    const int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    // The plain copy serves unrotated, unflipped images; the pivot has no effect on those.
    if (draw.rotation == 0.0f && flip == 0) {
        SDL_RenderCopyF(renderer, texture, whole ? nullptr : &source, &dest);
        return;
    }
    // SDL wants the pivot in pixels from the destination's top-left corner: 0.5 of a 64 pixel
    // width is 32.
    const SDL_FPoint center{draw.pivot.x * draw.dest.width, draw.pivot.y * draw.dest.height};
    SDL_RenderCopyExF(renderer, texture, whole ? nullptr : &source, &dest, draw.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void DrawShapeNow(SDL_Renderer* renderer, const DrawShape& shape) {
    if (const auto* t = std::get_if<TextureDraw>(&shape)) return DrawTexture(renderer, *t);
    if (const auto* m = std::get_if<MeshDraw>(&shape)) return DrawMesh(renderer, *m);
    if (const auto* c = std::get_if<CustomDraw>(&shape)) {
        // Calling an empty std::function would throw, so a command without one draws nothing.
        if (c->draw) c->draw(renderer);
        return;
    }
    MeshDraw mesh;
    if (const auto* r = std::get_if<RectDraw>(&shape)) {
        if (r->outline > 0.0f)
            ShapeGeometry::AppendRoundedRing(mesh, r->rect, r->radius, r->outline, r->color);
        else
            ShapeGeometry::AppendRoundedRect(mesh, r->rect, r->radius, r->color);
    } else if (const auto* l = std::get_if<LineDraw>(&shape)) {
        ShapeGeometry::AppendPolyline(mesh, l->points, l->width, l->closed, l->color);
    } else if (const auto* o = std::get_if<CircleDraw>(&shape)) {
        ShapeGeometry::AppendCircle(mesh, o->center, o->radius, o->outline, o->color);
    }
    DrawMesh(renderer, mesh);
}

SDL_Rect ToPixels(const Rect& r) {
    const int left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
    return {left, top, std::max(0, static_cast<int>(std::ceil(r.xMax())) - left),
            std::max(0, static_cast<int>(std::ceil(r.yMax())) - top)};
}

}  // namespace

void DrawList::Add(DrawCommand command) {
    commands_.push_back(std::move(command));
}

void DrawList::Sort() {
    // The sort must be stable: the comparison does not look at submission order, so equal keys
    // rely on it to keep their place.
    std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return a.key.layer != b.key.layer ? a.key.layer < b.key.layer : a.key.order < b.key.order;
    });
}

void DrawList::Execute(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::optional<Rect> currentClip;
    bool hidden = false;  // an empty clip hides everything drawn inside it
    for (const DrawCommand& command : commands_) {
        // The clip goes to SDL just when it differs from the previous command's, so a run of
        // commands with one clip sets it once.
        if (command.clip != currentClip) {
            currentClip = command.clip;
            const SDL_Rect clip = currentClip ? ToPixels(*currentClip) : SDL_Rect{};
            // An empty clip is not passed to SDL. The commands under it are skipped until a
            // different clip arrives.
            hidden = currentClip && (clip.w == 0 || clip.h == 0);
            SDL_RenderSetClipRect(renderer, currentClip && !hidden ? &clip : nullptr);
        }
        if (!hidden) DrawShapeNow(renderer, command.shape);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace tikkel
