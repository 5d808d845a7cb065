/*
 * Registers a demo scene that splits the output into quarters and hands each to its own builder. A
 * region is a title plus a rectangle in fractions of the output. MakeGalleryRegionRoot turns one
 * into a titled root object, and a component on that root refits it in LateUpdate, so whatever is
 * parented to the root follows a change of window size.
 */
#include <algorithm>

#include "app/dev/Gallery.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/WorldText.h"

namespace tikkel {
namespace {

// Keeps a region's content box fitted to its share of the output.
class GalleryRegionFit : public Component {
public:
    Rect area;

    void LateUpdate() override {
        const Camera* camera = Camera::main();
        if (!camera) return;
        const CameraView view = camera->View();
        const Rect pixels{area.x * view.outputSize.x, area.y * view.outputSize.y,
                          area.width * view.outputSize.x, area.height * view.outputSize.y};
        const float ppu = view.pixelsPerUnit();
        // The smaller ratio wins, so the content fits both ways without stretching: room for 1.2
        // times the width but only 0.8 times the height gives a scale of 0.8.
        const float scale =
            std::min(pixels.width / (kGalleryWidth * ppu), pixels.height / (kGalleryHeight * ppu));
        transform().SetPosition(view.ScreenToWorld(pixels.center()));
        transform().SetLocalScale({scale, scale});
    }
};

}  // namespace

GameObject* MakeGalleryRegionRoot(const GalleryRegion& region) {
    GameObject* root = CreateGameObject(region.title);
    root->AddComponent<GalleryRegionFit>()->area = region.area;
    GameObject* title = CreateGameObject("Title", root);
    // The title box is 0.9 high, so a centre 0.45 below the top edge puts the box flush with the
    // top of the content.
    title->transform().SetLocalPosition({0.0f, kGalleryHeight * 0.5f - 0.45f});
    auto* text = title->AddComponent<WorldText>();
    text->text = region.title;
    text->worldFontSize = 0.55f;
    text->boxSize = {kGalleryWidth, 0.9f};
    text->style.align = TextAlign::Center;
    text->style.verticalAlign = TextVerticalAlign::Middle;
    text->style.color = Color::FromHex(0xfff4e0);
    text->sortingLayer = SortingLayer::kWorldOverlay;
    return root;
}

void RegisterGalleryScene(SceneManager& scenes) {
    scenes.Register("Gallery", [] {
        GameObject* cameraObject = CreateGameObject("Main Camera");
        cameraObject->AddComponent<Camera>()->orthographicSize = 5.4f;
        // Each facility fills its own region; the right half is for the UI toolkit and animation.
        BuildGalleryRendering({"Rendering", {0.0f, 0.0f, 0.5f, 0.5f}});
        BuildGalleryNight({"Night lights", {0.0f, 0.5f, 0.5f, 0.5f}});
        BuildGalleryUi({"UI toolkit and tweens", {0.5f, 0.0f, 0.5f, 0.5f}});
        BuildGalleryAnimation({"Animation", {0.5f, 0.5f, 0.5f, 0.5f}});
    });
}

}  // namespace tikkel
