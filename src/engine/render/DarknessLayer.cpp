/*
 * Darkens the frame through an offscreen light map. SubmitAt runs while the frame is collected: it
 * turns the box and the lights into output pixels and queues a CustomDraw. That command runs
 * later, in DrawList::Execute, where it paints the map, multiplies it over what is already drawn
 * and, if glow is on, adds a second map of the lights alone. The command holds copies of its
 * values and a shared reference to the textures, so it does not read the component's fields when
 * it runs.
 */
#include "engine/render/DarknessLayer.h"

#include <SDL.h>

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"

namespace tikkel {
namespace {

// A light in pixels, with the intensity already multiplied into its colour. SubmitAt fills it in
// output pixels; the draw command scales a copy down to the map.
struct ScreenLight {
    Vector2 center;
    float radius;
    Color color;
};

// How much of a light's colour reaches each ring, from the centre out: a soft pool, not a flat disc.
constexpr std::array<std::pair<float, float>, 4> kFalloff{
    {{0.0f, 1.0f}, {0.45f, 0.85f}, {0.75f, 0.4f}, {1.0f, 0.0f}}};
constexpr int kLightSegments = 48;

// Alpha is fixed at 255 because additive blending multiplies by it; the strength of a light is
// carried by its colour alone.
SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255};
}

// Appends one light as triangles between neighbouring falloff rings, with the renderer blending
// colours from ring to ring. At radius 100 and strength 1, the second ring lies 45 pixels out with
// 85% of the colour. The innermost ring has radius 0, so its a and b coincide and one triangle per
// segment is enough. That makes 48 + 96 + 96 triangles, or 720 vertices a light.
void AddLight(std::vector<SDL_Vertex>& vertices, const ScreenLight& light, float strength) {
    auto ringPoint = [&](size_t ring, int i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kLightSegments;
        const float r = kFalloff[ring].first * light.radius;
        const float k = kFalloff[ring].second * strength;
        return SDL_Vertex{{light.center.x + std::cos(angle) * r, light.center.y + std::sin(angle) * r},
                          ToSdl(Color(light.color.r * k, light.color.g * k, light.color.b * k)),
                          {0, 0}};
    };
    for (size_t ring = 0; ring + 1 < kFalloff.size(); ++ring)
        for (int i = 0; i < kLightSegments; ++i) {
            const SDL_Vertex a = ringPoint(ring, i), b = ringPoint(ring, i + 1);
            const SDL_Vertex c = ringPoint(ring + 1, i), d = ringPoint(ring + 1, i + 1);
            vertices.insert(vertices.end(), {a, c, d});
            if (ring > 0) vertices.insert(vertices.end(), {a, d, b});
        }
}

}  // namespace

// The light map and the glow over the frame, kept between frames. Both are soft, so they are drawn at
// half the output's size and stretched with filtering: a quarter of the pixels to fill, where the
// software renderer spends most of a night's frame.
struct LightMapHolder {
    std::unique_ptr<Texture> map;
    // Stays null until a frame with both glow and lights is drawn.
    std::unique_ptr<Texture> glow;
};

namespace {

constexpr int kShrink = 2;
constexpr int kLowEffectsShrink = 4;

// A render target of that size in `slot`, made again when the size changed; null if it cannot be.
SDL_Texture* Target(SDL_Renderer* r, std::unique_ptr<Texture>& slot, int w, int h) {
    // The texture is kept while the size holds. After a failed creation the slot is empty, so the
    // next call tries again.
    if (!slot || slot->width() != w || slot->height() != h) {
        SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        slot = target ? std::make_unique<Texture>(target, w, h) : nullptr;
    }
    return slot ? slot->handle() : nullptr;
}

}  // namespace

DarknessLayer::DarknessLayer() {
    sortingLayer = SortingLayer::kDarkness;
    color_ = Color::FromHex(0x241d52, 0.92f);
}

DarknessLayer::~DarknessLayer() = default;

void DarknessLayer::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    const CameraView& view = context.camera;
    Rect area{0, 0, context.outputSize.x, context.outputSize.y};
    // Both axes must be above zero for a box; otherwise the whole output is covered. With 72
    // pixels per unit, a width of 4 at scale 1 gives a half width of 144 pixels. The pose's
    // rotation plays no part.
    if (size.x > 0.0f && size.y > 0.0f) {
        const Vector2 half = Vector2::Scale(size, pose.scale) * (0.5f * view.pixelsPerUnit());
        const Vector2 c = view.WorldToScreen(pose.position);
        area = {c.x - half.x, c.y - half.y, half.x * 2, half.y * 2};
    }
    std::vector<ScreenLight> lights;
    for (const Light2D* light : Engine::Get().FindObjectsOfType<Light2D>())
        if (light->isActiveAndEnabled() && light->intensity > 0.0f)
            lights.push_back(
                {view.WorldToScreen(light->transform().position()),
                 light->radius * std::fabs(light->transform().lossyScale().y) * view.pixelsPerUnit(),
                 Color(light->color.r * light->intensity, light->color.g * light->intensity,
                       light->color.b * light->intensity)});
    // Strength of the darkness: alpha 0 leaves the frame as it is, 1 darkens fully to the colour.
    const Color tinted = color_ * override.tint;
    // Blending from white gives the factor for the multiply: at alpha 0.92 a colour channel of 0.5
    // becomes 0.08 + 0.46 = 0.54.
    const Color darkness = Color::Lerp(Color::White(), tinted.WithAlpha(1.0f), tinted.a);
    // Shared ownership keeps the textures from frame to frame, and keeps them alive for a queued
    // command even if this component is destroyed first.
    if (!lightMap_) lightMap_ = std::make_shared<LightMapHolder>();
    const Vector2 output = context.outputSize;
    context.drawList.Add(
        KeyWith(override),
        CustomDraw{[holder = lightMap_, output, area, darkness, glow = lowEffects ? 0.0f : glow,
                    lights = std::move(lights)](SDL_Renderer* r) {
            const int shrink = lowEffects ? kLowEffectsShrink : kShrink;
            // Rounds up, so an output 1081 pixels high gets a map of 541 rows at half size.
            const int w = (static_cast<int>(output.x) + shrink - 1) / shrink,
                      h = (static_cast<int>(output.y) + shrink - 1) / shrink;
            SDL_Texture* map = Target(r, holder->map, w, h);
            // No render target has been changed yet, so leaving here just shows the frame without
            // darkness.
            if (!map) return;
            // Output pixels to the shrunken targets.
            const Vector2 k{static_cast<float>(w) / output.x, static_cast<float>(h) / output.y};
            std::vector<ScreenLight> shrunk = lights;
            for (ScreenLight& light : shrunk) {
                light.center = Vector2::Scale(light.center, k);
                // The radius follows the vertical scale alone, so a light stays round when
                // rounding makes the two scales differ slightly.
                light.radius *= k.y;
            }
            const SDL_FRect box{area.x * k.x, area.y * k.y, area.width * k.x, area.height * k.y};
            const SDL_Rect clip{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                                static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
            // Lights added over a background, inside the darkness's box.
            std::vector<SDL_Vertex> vertices;
            auto paint = [&](SDL_Texture* target, SDL_Color background, float strength) {
                SDL_SetRenderTarget(r, target);
                // The background must replace what the clear left in the box, not blend with it.
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, background.r, background.g, background.b, 255);
                SDL_RenderFillRectF(r, &box);
                vertices.clear();
                for (const ScreenLight& light : shrunk) AddLight(vertices, light, strength);
                // Lights are cut off at the box. This matters for the glow map, which is black
                // outside it: light spilling over would brighten the frame there.
                SDL_RenderSetClipRect(r, &clip);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);
                if (!vertices.empty())
                    SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                                       nullptr, 0);
                SDL_RenderSetClipRect(r, nullptr);
            };
            SDL_Texture* previous = SDL_GetRenderTarget(r);
            // Outside the box the map leaves the frame as it is.
            SDL_SetRenderTarget(r, map);
            SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
            SDL_RenderClear(r);
            paint(map, ToSdl(darkness), 1.0f);
            // Without lights the glow map would be black, and adding black changes nothing, so the
            // pass is skipped.
            SDL_Texture* glowMap = glow > 0.0f && !lights.empty() ? Target(r, holder->glow, w, h) : nullptr;
            if (glowMap) {
                SDL_SetRenderTarget(r, glowMap);
                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                SDL_RenderClear(r);
                paint(glowMap, {0, 0, 0, 255}, glow);
            }
            // The frame's own target must be back before the maps are copied onto it.
            SDL_SetRenderTarget(r, previous);
            // Multiplying can at best leave a pixel unchanged, where darkness and light add up to
            // white. Brightening beyond that comes from the glow copy.
            SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
            SDL_RenderCopy(r, map, nullptr, nullptr);
            if (glowMap) {
                SDL_SetTextureBlendMode(glowMap, SDL_BLENDMODE_ADD);
                SDL_RenderCopy(r, glowMap, nullptr, nullptr);
            }
            // DrawList::Execute sets the blend mode once before its loop, and untextured geometry
            // uses it, so later shapes would otherwise be drawn additively.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }});
}

}  // namespace tikkel
