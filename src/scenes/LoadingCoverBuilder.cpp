#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"
#include "scenes/LoadingTransitionFX.h"
#include "scenes/SceneBuilders.h"

namespace tikkel {

// Above every scene's own canvases.
constexpr int kCoverSortingOrder = 1000;
// Where the cover picture's floor begins, in canvas units below the middle of the screen.
constexpr float kFloorBelowCentre = 220.0f;
constexpr const char* kRunnerRig = "rigs/tikkel.json";
constexpr float kRunnerScale = 150.0f;

void BuildLoadingCover() {
    Canvas& canvas = UiFactory::CreateCanvas("LoadingTransitionFX", kCoverSortingOrder);
    GameObject& root = canvas.gameObject();
    DontDestroyOnLoad(&root);

    RectTransform& cover = UiFactory::CreateRect("animator", root);
    cover.Stretch();
    CanvasGroup* group = cover.gameObject().AddComponent<CanvasGroup>();
    // The backdrop swallows every touch while the cover is up.
    Image& backdrop = UiFactory::CreatePanel("Backdrop", cover.gameObject(), {}, palette::kNight);
    backdrop.rectTransform().Stretch();
    // The corridor floor carries on below the picture on screens taller than it.
    Image& floor = UiFactory::CreatePanel("Floor", cover.gameObject(), {}, palette::kPanel);
    RectTransform& floorRect = floor.rectTransform();
    floorRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    floorRect.SetPivot({0.5f, 0.0f});
    floorRect.SetSizeDelta({0.0f, -kFloorBelowCentre});
    floorRect.SetAnchoredPosition({0.0f, 0.0f});
    floor.raycastTarget = false;

    // At its authored size in the middle: a wider or taller screen shows the backdrop around it.
    Image& art = UiFactory::CreatePanel("CoverArt", cover.gameObject(), {1920.0f, 1080.0f}, Color::White());
    art.sprite = "art/loading/cover.svg";
    art.raycastTarget = false;

    RectTransform& runnerRect =
        UiFactory::CreateRect("characterSkeleton", cover.gameObject(), {300.0f, 300.0f});
    runnerRect.SetAnchoredPosition({0.0f, 10.0f});
    SkeletonAnimation* runner = runnerRect.gameObject().AddComponent<SkeletonAnimation>();
    runner->useUnscaledTime = true;  // it runs on while a paused game changes scenes
    runner->LoadSkeletonData(kRunnerRig);
    runnerRect.gameObject().AddComponent<SkeletonGraphic>()->unitsPerRigUnit = kRunnerScale;

    Image& track =
        UiFactory::CreatePanel("FillTrack", cover.gameObject(), {760.0f, 48.0f}, palette::kPanelLight, 24.0f);
    track.rectTransform().SetAnchoredPosition({0.0f, -200.0f});
    track.raycastTarget = false;
    Image& fill =
        UiFactory::CreatePanel("fillProgressImage", track.gameObject(), {736.0f, 28.0f}, palette::kCoinGold);
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;

    Text& loading =
        UiFactory::CreateText("LoadingLabel", cover.gameObject(), {760.0f, 80.0f}, "Loading...", 52.0f);
    loading.rectTransform().SetAnchoredPosition({0.0f, -270.0f});
    loading.SetColor(palette::kCream);
    loading.effect = TextEffect::Outline;

    Text& version = UiFactory::CreateText("versionText", cover.gameObject(), {700.0f, 60.0f}, "", 34.0f);
    RectTransform& versionRect = version.rectTransform();
    versionRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    versionRect.SetPivot({1.0f, 0.0f});
    versionRect.SetAnchoredPosition({-36.0f, 24.0f});
    version.align = TextAlign::Right;
    version.SetColor(palette::kVioletLight);

    LoadingTransitionFX* fx = root.AddComponent<LoadingTransitionFX>();
    fx->animator = group;
    fx->fillProgressImage = &fill;
    fx->characterSkeleton = runner;
    fx->versionText = &version;
}

}  // namespace tikkel
