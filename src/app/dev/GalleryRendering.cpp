/*
 * Builds two gallery regions: one shows sprites, drawn shapes and text, the other a small night
 * scene with lights, darkness, a route and a particle burst. Each builder runs once, hanging its
 * objects under the region's root and placing them in that root's 16 by 9 box. From then on the
 * components do the drawing, so fitting the window is left to the root, and content that does its
 * own pixel arithmetic has to take the root's scale into account.
 */
#include "app/dev/Gallery.h"
#include "engine/core/Engine.h"
#include "engine/render/DarknessLayer.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace tikkel {
namespace {

// Rounded panels, rings, circles and lines drawn straight into the draw list.
class ShapeSampler : public Renderer {
public:
    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override {
        // Includes the object's scale, because the region's root is rescaled to fit the window and
        // the shapes would otherwise keep their size. With 40 pixels per unit and a scale of 0.5
        // this is 20, and the panel below measures 88 by 48 pixels.
        const float ppu = context.camera.pixelsPerUnit() * pose.scale.y;
        const Vector2 c = context.camera.WorldToScreen(pose.position);
        const SortKey key = KeyWith(override);
        // The rectangle starts at its top-left corner, so half the panel's size is taken off the
        // centre.
        const Rect panel{c.x - 2.2f * ppu, c.y - 1.2f * ppu, 4.4f * ppu, 2.4f * ppu};
        context.drawList.FillRect(key, panel, Color::FromHex(0x2c2454), 0.35f * ppu);
        context.drawList.OutlineRect(key, panel, Color::FromHex(0x1a1230), 0.06f * ppu, 0.35f * ppu);
        context.drawList.Circle(key, {c.x - 1.3f * ppu, c.y}, 0.6f * ppu, Color::FromHex(0x6ff0e0));
        context.drawList.Circle(key, {c.x, c.y}, 0.6f * ppu, Color::FromHex(0xffc93c), 0.12f * ppu);
        // The zigzag's points stay within 1.9 across and 0.6 up or down of the centre, inside the
        // panel's half size of 2.2 by 1.2.
        context.drawList.Add(key, LineDraw{{{c.x + 0.7f * ppu, c.y + 0.6f * ppu},
                                            {c.x + 1.2f * ppu, c.y - 0.6f * ppu},
                                            {c.x + 1.6f * ppu, c.y + 0.3f * ppu},
                                            {c.x + 1.9f * ppu, c.y - 0.5f * ppu}},
                                           0.12f * ppu,
                                           Color::FromHex(0xff6b6b),
                                           false});
    }
};

// Makes a square sprite of the given height. Callers whose picture is not square overwrite `size`
// through the returned pointer.
SpriteRenderer* AddSprite(GameObject* parent, const char* name, const char* path, Vector2 at, float height) {
    GameObject* object = CreateGameObject(name, parent);
    object->transform().SetLocalPosition(at);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = path;
    sprite->size = {height, height};
    return sprite;
}

}  // namespace

void BuildGalleryRendering(const GalleryRegion& region) {
    GameObject* root = MakeGalleryRegionRoot(region);
    // The 2.4 square is replaced at once by the picture's own proportions; the 2.4 has no further
    // effect.
    AddSprite(root, "Tikkel", "art/dev/tikkel.svg", {-6.0f, 1.5f}, 2.4f)->size = {2.2f, 2.475f};
    SpriteRenderer* flipped = AddSprite(root, "TikkelFlipped", "art/dev/tikkel.svg", {-3.4f, 1.5f}, 2.4f);
    flipped->size = {2.2f, 2.475f};
    flipped->flipX = true;
    flipped->SetColor(Color::FromHex(0x7ee081));
    AddSprite(root, "Crate", "art/dev/crate.svg", {-0.8f, 1.5f}, 2.0f)->transform().SetLocalRotation(15.0f);
    AddSprite(root, "Coin", "art/dev/coin.svg", {1.4f, 2.0f}, 1.0f);
    // White with half alpha leaves the hue alone and shows the sprite half transparent.
    AddSprite(root, "Diamond", "art/dev/diamond.svg", {1.4f, 0.8f}, 1.0f)->SetColor(Color(1, 1, 1, 0.5f));
    AddSprite(root, "Lamp", "art/dev/lamp.svg", {3.4f, 1.5f}, 2.2f)->size = {1.65f, 2.2f};

    GameObject* shapes = CreateGameObject("Shapes", root);
    // With the panel's half size of 2.2 by 1.2, the shapes cover x from 3.0 to 7.4 and y from -3.5
    // to -1.1, inside the region.
    shapes->transform().SetLocalPosition({5.2f, -2.3f});
    shapes->AddComponent<ShapeSampler>();

    const struct {
        const char* name;
        const char* text;
        Vector2 at;
        TextEffect effect;
    } labels[] = {
        {"MissionText", "任务完成", {-5.0f, -1.4f}, TextEffect::Outline},
        {"StartText", "开始游戏", {-5.0f, -2.6f}, TextEffect::Shadow},
        {"WrapText",
         "A long line of Latin text wraps inside its box, 中文也会换行。",
         {0.2f, -2.3f},
         TextEffect::None},
    };
    for (const auto& label : labels) {
        GameObject* object = CreateGameObject(label.name, root);
        object->transform().SetLocalPosition(label.at);
        auto* text = object->AddComponent<WorldText>();
        text->text = label.text;
        text->worldFontSize = 0.8f;
        text->boxSize = {5.0f, 1.2f};
        text->style.align = TextAlign::Center;
        text->style.verticalAlign = TextVerticalAlign::Middle;
        text->style.effect = label.effect;
        text->style.color = Color::FromHex(0xffd27a);
        text->sortingLayer = SortingLayer::kWorldOverlay;
        // The row without an effect is the wrapping sample, so its effect doubles as the switch.
        // It replaces the shared settings made above with a smaller font and a taller box, leaving
        // room for several lines; a new row with no effect would get these too.
        if (label.effect == TextEffect::None) {
            text->worldFontSize = 0.42f;
            text->boxSize = {4.6f, 2.2f};
            text->style.color = Color::FromHex(0xfff4e0);
        }
    }
}

// A corner of a night map: a floor, crates and tikkels in the dark, lamps and a task screen
// cutting warm and cyan pools of light, a patrol route and a burst of coins.
void BuildGalleryNight(const GalleryRegion& region) {
    GameObject* root = MakeGalleryRegionRoot(region);
    GameObject* floor = CreateGameObject("Floor", root);
    floor->transform().SetLocalPosition({0.0f, -0.4f});
    auto* floorLines = floor->AddComponent<LineRenderer>();
    floorLines->points = {{-7.5f, -3.6f}, {7.5f, -3.6f}, {7.5f, 3.4f}, {-7.5f, 3.4f}};
    // Joins the last point to the first, so four corners draw all four sides.
    floorLines->loop = true;
    floorLines->width = 0.12f;
    floorLines->SetColor(Color::FromHex(0x5a4a9a));
    auto* tiles = floor->AddComponent<SpriteRenderer>();
    tiles->sprite = "art/dev/floor.svg";
    tiles->size = {15.0f, 7.0f};
    // Behind the props, which go in the characters layer.
    tiles->sortingLayer = SortingLayer::kBackground;

    const struct {
        const char* name;
        const char* path;
        Vector2 at;
        Vector2 size;
    } props[] = {
        {"Crate", "art/dev/crate.svg", {-5.6f, 1.4f}, {1.8f, 1.8f}},
        {"Crate2", "art/dev/crate.svg", {-3.9f, 1.2f}, {1.4f, 1.4f}},
        {"Tikkel", "art/dev/tikkel.svg", {-1.2f, -1.2f}, {1.5f, 1.7f}},
        {"Lamp", "art/dev/lamp.svg", {2.2f, 1.4f}, {1.4f, 1.85f}},
        {"Screen", "art/dev/screen.svg", {5.4f, 1.4f}, {2.0f, 1.6f}},
        {"Tikkel2", "art/dev/tikkel.svg", {4.6f, -2.2f}, {1.3f, 1.45f}},
    };
    for (const auto& prop : props) {
        GameObject* object = CreateGameObject(prop.name, root);
        object->transform().SetLocalPosition(prop.at);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = prop.path;
        sprite->size = prop.size;
        sprite->sortingLayer = SortingLayer::kCharacters;
    }

    // The lights are objects of their own, placed by hand near the props: the torch sits exactly
    // on the first tikkel at (-1.2, -1.2), the lamp's light 0.4 right of and 0.4 below the lamp.
    // Moving a prop leaves its light behind unless both tables are changed.
    const struct {
        const char* name;
        Vector2 at;
        float radius;
        Color color;
    } lights[] = {
        {"LampLight", {2.6f, 1.0f}, 3.6f, Color::FromHex(0xffd27a)},
        {"ScreenLight", {5.4f, 1.2f}, 2.6f, Color::FromHex(0x6ff0e0)},
        {"TorchLight", {-1.2f, -1.2f}, 2.2f, Color::FromHex(0xffb347)},
    };
    for (const auto& light : lights) {
        GameObject* object = CreateGameObject(light.name, root);
        object->transform().SetLocalPosition(light.at);
        auto* l = object->AddComponent<Light2D>();
        l->radius = light.radius;
        l->intensity = 1.15f;
        l->color = light.color;
    }
    GameObject* darkness = CreateGameObject("Darkness", root);
    // Same position and size as the floor's tiles, so the dark covers just the floor. Change the
    // two together.
    darkness->transform().SetLocalPosition({0.0f, -0.4f});
    darkness->AddComponent<DarknessLayer>()->size = {15.0f, 7.0f};

    GameObject* route = CreateGameObject("PatrolRoute", root);
    auto* path = route->AddComponent<LineRenderer>();
    path->points = {{-6.5f, -3.0f}, {-3.0f, -1.6f}, {0.5f, -2.6f}, {3.0f, -0.8f}};
    path->width = 0.1f;
    path->SetColor(Color::FromHex(0xff6b6b, 0.8f));
    // In the overlay layer, apart from the props and the floor.
    path->sortingLayer = SortingLayer::kWorldOverlay;

    GameObject* coins = CreateGameObject("CoinBurst", root);
    coins->transform().SetLocalPosition({-4.6f, -1.0f});
    auto* burst = coins->AddComponent<ParticleBurst>();
    burst->SetColor(Color::FromHex(0xffc93c));
    // Alpha 0 at the end makes the coins fade out as they shrink from 0.32 to 0.1.
    burst->endColor = Color::FromHex(0xffd27a, 0.0f);
    burst->size = 0.32f;
    burst->endSize = 0.1f;
    burst->speedMin = 2.0f;
    burst->speedMax = 4.0f;
    // Pulls the coins back down within their lifetime: one thrown straight up at 4 peaks after
    // about 0.67 s, some 1.3 units up, and is falling again before 1.2 s.
    burst->gravity = {0.0f, -6.0f};
    burst->lifetime = 1.2f;
    burst->loopBurst = true;
    // The root is moved and scaled every frame to fit the window, so the particles have to live in
    // its space or they would be left behind on a resize.
    burst->localSpace = true;
    // Starts the burst 0.45 s into its 1.2 s life, so the coins are already spread out in the
    // first frame.
    burst->prewarmSeconds = 0.45f;
    burst->sortingLayer = SortingLayer::kWorldOverlay;
}

}  // namespace tikkel
