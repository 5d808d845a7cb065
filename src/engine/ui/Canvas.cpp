/*
 * Sizes, lays out and paints a tree of UI, and converts between world and screen points for its
 * three render modes. Each LateUpdate a root canvas fits itself to the screen or camera, then runs
 * the layout pass only if the stamp or the values read by the last pass have changed. SubmitAt
 * paints the tree and then the focus ring. Nested canvases do neither for themselves. Screen
 * points have their origin at the bottom-left.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutPass.h"
#include "engine/ui/UiPainter.h"

namespace tikkel {

// Blends the width and height ratios as logarithms, so twice as wide and half as high cancel out
// to 1 at match 0.5. For a 2000x1000 screen and a 1000x1000 reference the logs are 1 and 0: match
// 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41.
float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    // Logarithms need positive ratios, and Layout divides by the result, so an empty size falls
    // back to 1.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float m = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

Vector2 Canvas::ScreenSize() {
    if (const RenderSystem* render = RenderSystem::TryGet()) return render->outputSize();
    return fallbackScreenSize_;
}

// Prefers the renderer's view, then the main camera, then a fixed default, so layout and
// conversion also work without a renderer.
CameraView Canvas::WorldView() {
    if (const RenderSystem* render = RenderSystem::TryGet()) return render->cameraView();
    if (const Camera* camera = Camera::main()) return camera->View(ScreenSize());
    return CameraView{{}, 5.0f, ScreenSize()};
}

void Canvas::Awake() {
    // rectTransform() dereferences the component unchecked, so it has to exist from here on.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    UpdateLayout();
}

RectTransform& Canvas::rectTransform() const {
    return *GetComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    if (!onScreen()) return 1.0f;
    return ScaleFor(ScreenSize(), referenceResolution, matchWidthOrHeight);
}

Vector2 Canvas::pixelSize() const {
    if (onScreen()) return ScreenSize();
    const auto corners = rectTransform().GetWorldCorners();
    const float ppu = WorldView().pixelsPerUnit();
    // Side lengths are measured between corners, so a rotated canvas still gives its own width and
    // height.
    return {Vector2::Distance(corners[1], corners[2]) * ppu, Vector2::Distance(corners[0], corners[1]) * ppu};
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return world;
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera) {
        // Through the canvas's own placement, so a camera that moved since the layout pass does not
        // shake the picture.
        return transform().InverseTransformPoint(world) * scaleFactor() + ScreenSize() * 0.5f;
    }
    const CameraView view = WorldView();
    const Vector2 down = view.WorldToScreen(world);
    // The view counts y from the top, so it is flipped: 100 from the top of a 1080-pixel output
    // becomes 980.
    return {down.x, view.outputSize.y - down.y};
}

// The inverse of WorldToScreen in each mode; change the two together.
Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return screen;
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera)
        return transform().TransformPoint((screen - ScreenSize() * 0.5f) / scaleFactor());
    const CameraView view = WorldView();
    return view.ScreenToWorld({screen.x, view.outputSize.y - screen.y});
}

Canvas::LayoutStamp Canvas::CurrentStamp() {
    return {SceneChanges::parents, SceneChanges::liveness, RectTransform::shapeGeneration(), ScreenSize()};
}

void Canvas::UpdateLayout() {
    Layout(true);
}

// The root is placed on every call, even when the pass is then skipped, so a camera canvas keeps
// following its camera. This comes before the stamp is taken, so that the root's own changes are
// part of `before`.
void Canvas::Layout(bool force) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    if (onScreen()) {
        // The window's size in canvas units, the root at the window's centre. An overlay's space is
        // output pixels from the bottom-left; a camera canvas sits where the camera looks, in world units.
        const Vector2 screen = ScreenSize();
        const float scale = scaleFactor();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        // A 1920x1080 screen at scale 2 gives a root of 960x540 canvas units.
        rt->SetSizeDelta(screen / scale);
        transform().SetLocalRotation(0.0f);
        if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
            transform().SetLocalScale({scale, scale});
            transform().SetLocalPosition(screen * 0.5f);
        } else {
            const CameraView view = WorldView();
            // One canvas unit covers `scale` pixels: at scale 2 and 100 pixels per world unit it
            // is 0.02 world units.
            const float worldPerUnit = scale / view.pixelsPerUnit();
            transform().SetLocalScale({worldPerUnit, worldPerUnit});
            transform().SetPosition(view.center);
        }
    }
    const LayoutStamp before = CurrentStamp();
    if (!force && laidOutUnder_ == before && !UiLayoutPass::Changed(layoutReads_)) return;
    UiLayoutPass::Run(gameObject(), &layoutReads_);
    ++layoutPasses_;
    // Sizes that follow content can take a second pass to settle: only a pass that moved nothing counts.
    const LayoutStamp after = CurrentStamp();
    // An empty stamp equals no other, so the next LateUpdate runs the pass again.
    laidOutUnder_ = after == before ? std::optional<LayoutStamp>(after) : std::nullopt;
}

bool Canvas::isRoot() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent so that the canvas does not find itself.
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

void Canvas::LateUpdate() {
    if (isRoot()) Layout(false);
}

void Canvas::SubmitAt(RenderContext& context, const Pose&, const DrawOverride& override) const {
    if (!isRoot()) return;
    SortKey key = drawKey();
    // The override shifts the order only within the layer.
    key.order += override.orderOffset;
    UiPainter painter(context, *this, key);
    painter.Paint(gameObject(), color_ * override.tint);
    PaintFocusRing(painter);
}

// A widget chosen by keys or a pad wears a ring over everything of its canvas, so the choice shows by
// shape and not only by the widget's tint.
void Canvas::PaintFocusRing(UiPainter& painter) const {
    const EventSystem* events = EventSystem::TryGet();
    GameObject* selected = events && events->selectionShown() ? events->selected() : nullptr;
    const RectTransform* rt =
        selected && selected->activeInHierarchy() ? selected->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    const Canvas* root = rt->canvas();
    // A canvas that is not a root has a parent with a canvas at or above it, so neither pointer in
    // this step is null.
    while (root && !root->isRoot())
        root = root->transform().parent()->gameObject().GetComponentInParent<Canvas>();
    // Every root canvas gets here for the same selection; only the one holding the widget draws
    // the ring.
    if (root != this) return;
    const float pixels = painter.PixelScale(*rt);
    const Rect box = painter.OutputBox(*rt);
    // `gap` is the distance from the widget to the band's outer edge, and the band grows inwards
    // from there. The radius grows with the gap, which keeps the corners of both bands concentric.
    const auto ring = [&](float gap, float width, Color color) {
        const float out = gap * pixels;
        painter.context().drawList.OutlineRect(
            painter.key(), {box.x - out, box.y - out, box.width + 2.0f * out, box.height + 2.0f * out}, color,
            width * pixels, (kFocusRingRadius + gap) * pixels);
    };
    // Bands lie inside the rectangle given: the light one from gap to gap + width out of the widget,
    // the dark one a little wider on both sides.
    constexpr float kEdge = 3.0f;
    // Drawn first so the light band lies on top. With gap G and width W it spans G - 3 to G + W +
    // 3, leaving a dark edge of 3 on each side of the light one.
    ring(kFocusRingGap + kFocusRingWidth + kEdge, kFocusRingWidth + 2.0f * kEdge, kFocusRingBacking);
    ring(kFocusRingGap + kFocusRingWidth, kFocusRingWidth, kFocusRingColor);
}

// On-screen canvases share the screen layer and ignore sortingLayer; only sortingOrder ranks them
// among themselves.
SortKey Canvas::drawKey() const {
    return onScreen() ? SortKey{SortingLayer::kScreen, sortingOrder} : SortKey{sortingLayer, sortingOrder};
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> canvases;
    if (Engine* engine = Engine::TryGet())
        for (Canvas* c : engine->FindObjectsOfType<Canvas>())
            if (c->isActiveAndEnabled() && c->isRoot()) canvases.push_back(c);
    // Stable, so canvases with equal keys keep the order in which the engine listed them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const SortKey ka = a->drawKey(), kb = b->drawKey();
        return std::pair{ka.layer, ka.order} < std::pair{kb.layer, kb.order};
    });
    return canvases;
}

}  // namespace tikkel
