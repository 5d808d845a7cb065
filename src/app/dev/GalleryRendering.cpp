#include "app/dev/Gallery.h"
#include "engine/core/Engine.h"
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
        const float ppu = context.camera.pixelsPerUnit() * pose.scale.y;
        const Vector2 c = context.camera.WorldToScreen(pose.position);
        const SortKey key = KeyWith(override);
        const Rect panel{c.x - 2.2f * ppu, c.y - 1.2f * ppu, 4.4f * ppu, 2.4f * ppu};
        context.drawList.FillRect(key, panel, Color::FromHex(0x2c2454), 0.35f * ppu);
        context.drawList.OutlineRect(key, panel, Color::FromHex(0x1a1230), 0.06f * ppu, 0.35f * ppu);
        context.drawList.Circle(key, {c.x - 1.3f * ppu, c.y}, 0.6f * ppu, Color::FromHex(0x6ff0e0));
        context.drawList.Circle(key, {c.x, c.y}, 0.6f * ppu, Color::FromHex(0xffc93c), 0.12f * ppu);
        context.drawList.Add(key, LineDraw{{{c.x + 0.7f * ppu, c.y + 0.6f * ppu},
                                            {c.x + 1.2f * ppu, c.y - 0.6f * ppu},
                                            {c.x + 1.6f * ppu, c.y + 0.3f * ppu},
                                            {c.x + 1.9f * ppu, c.y - 0.5f * ppu}},
                                           0.12f * ppu,
                                           Color::FromHex(0xff6b6b),
                                           false});
    }
};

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
    AddSprite(root, "Tikkel", "art/dev/tikkel.svg", {-6.0f, 1.5f}, 2.4f)->size = {2.2f, 2.475f};
    SpriteRenderer* flipped = AddSprite(root, "TikkelFlipped", "art/dev/tikkel.svg", {-3.4f, 1.5f}, 2.4f);
    flipped->size = {2.2f, 2.475f};
    flipped->flipX = true;
    flipped->color = Color::FromHex(0x7ee081);
    AddSprite(root, "Crate", "art/dev/crate.svg", {-0.8f, 1.5f}, 2.0f)->transform().SetLocalRotation(15.0f);
    AddSprite(root, "Coin", "art/dev/coin.svg", {1.4f, 2.0f}, 1.0f);
    AddSprite(root, "Diamond", "art/dev/diamond.svg", {1.4f, 0.8f}, 1.0f)->color = Color(1, 1, 1, 0.5f);
    AddSprite(root, "Lamp", "art/dev/lamp.svg", {3.4f, 1.5f}, 2.2f)->size = {1.65f, 2.2f};

    GameObject* shapes = CreateGameObject("Shapes", root);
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
        {"WrapText", "A long line of Latin text wraps inside its box, 中文也会换行。", {0.2f, -2.3f}, TextEffect::None},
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
        if (label.effect == TextEffect::None) {
            text->worldFontSize = 0.42f;
            text->boxSize = {4.6f, 2.2f};
            text->style.color = Color::FromHex(0xfff4e0);
        }
    }
}

}  // namespace tikkel
