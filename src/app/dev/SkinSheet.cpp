/*
 * Lays out animated rigs on a fixed grid in world space, each with its name below, so that they
 * can be compared at a glance. The scene function computes grid places and calls Rig for each
 * figure, which makes one object for the skeleton and another for the label. A camera component
 * keeps the whole grid in view, so the grid constants and the camera's extents have to change
 * together.
 */
#include "app/dev/SkinSheet.h"

#include <algorithm>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/WorldText.h"
#include "match/animation/CharSkinPath.h"

namespace tikkel {
namespace {

constexpr int kPlayerSkins = 27;
constexpr int kBotLooks = 9;
// With 14 to a row, the 27 player skins fill two rows (14 and 13) and the 9 bot looks fit in one.
constexpr int kPerRow = 14;
constexpr float kColumn = 2.2f;
constexpr float kRow = 3.0f;
// The sheet's extent, kept in view at any output shape.
constexpr float kHalfWidth = kPerRow * kColumn * 0.5f + 0.6f;
constexpr float kHalfHeight = 8.6f;

class SheetCameraFit : public Component {
public:
    // Runs each frame, so a resized output is fitted again without any event.
    void LateUpdate() override {
        Camera* camera = GetComponent<Camera>();
        const Vector2 output = camera->View().outputSize;
        // The size is half the visible height. kHalfWidth is 14 * 2.2 / 2 + 0.6 = 16, so a
        // 1920x1080 output needs 16 * 1080 / 1920 = 9.0 to show the full width, while a 2:1 output
        // would need only 8.0 and kHalfHeight (8.6) wins.
        camera->orthographicSize = std::max(kHalfHeight, kHalfWidth * output.y / output.x);
    }
};

void Rig(const std::string& name, const char* rig, Vector2 at, float scale, const std::string& skin,
         const char* animation) {
    GameObject* object = CreateGameObject(name);
    object->transform().SetPosition(at);
    object->transform().SetLocalScale({scale, scale});
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->LoadSkeletonData(rig);
    // An empty skin name leaves the skeleton as loaded; the monsters are made this way.
    if (!skin.empty()) skeleton->MixSkins({skin});
    if (skeleton->state()) skeleton->state()->SetAnimation(0, animation, true);
    object->AddComponent<SkeletonRenderer>()->sortingLayer = SortingLayer::kCharacters;
    // The label is an object of its own, not a child of the rig, so the rig's scale does not
    // shrink the text.
    GameObject* label = CreateGameObject(name + " label");
    label->transform().SetPosition(at + Vector2{0.0f, -0.55f});
    auto* text = label->AddComponent<WorldText>();
    text->text = name;
    text->worldFontSize = 0.36f;
    text->boxSize = {2.2f, 0.5f};
    text->style.align = TextAlign::Center;
    text->style.color = Color::FromHex(0xfff4e0);
    text->sortingLayer = SortingLayer::kWorldOverlay;
}

}  // namespace

void RegisterSkinSheetScene(SceneManager& scenes) {
    scenes.Register("SkinSheet", [] {
        GameObject* cameraObject = CreateGameObject("Main Camera");
        cameraObject->transform().SetPosition({0.0f, 0.0f});
        cameraObject->AddComponent<Camera>();
        cameraObject->AddComponent<SheetCameraFit>();
        // Centre of the first column: -15.4 + 1.1 = -14.3. The last column then lies at 14.3,
        // which centres the grid on the camera.
        const float left = -kPerRow * kColumn * 0.5f + kColumn * 0.5f;
        // Index 15 with a top of 6.2 gives column 1 and row 1, so it stands at (-12.1, 3.2).
        auto place = [&](int index, float top) {
            return Vector2{left + static_cast<float>(index % kPerRow) * kColumn,
                           top - static_cast<float>(index / kPerRow) * kRow};
        };
        for (int i = 0; i < kPlayerSkins; ++i) {
            const std::string skin = std::string(CharSkinPath::CharacterControlPath) + std::to_string(i);
            Rig(skin, "rigs/tikkel.json", place(i, 6.2f), 1.0f, skin, "idle");
        }
        for (int i = 0; i < kBotLooks; ++i) {
            const std::string skin = std::string(CharSkinPath::CharacterAIPath) + std::to_string(i);
            Rig(skin, "rigs/tikkel.json", place(i, -0.3f), 1.0f, skin, "idle");
        }
        Rig("Plushor", "rigs/plushor.json", {-9.0f, -6.4f}, 0.8f, "", "idle");
        Rig("Spindla", "rigs/spindla.json", {0.0f, -6.4f}, 0.8f, "", "idle");
        Rig("Cratto", "rigs/cratto.json", {9.0f, -6.4f}, 0.8f, "", "idle");
    });
}

}  // namespace tikkel
