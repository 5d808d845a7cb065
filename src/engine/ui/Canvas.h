#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiLayoutPass.h"

namespace tikkel {

class UiPainter;

class RectTransform;

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // over everything, in output pixels; sized from the reference resolution
    ScreenSpaceCamera,   // the same picture, but placed in front of the main camera: world positions
                         // of its elements are camera world units (so effects can fly in world units)
    WorldSpace,          // a rectangle in the world, seen through the main camera
};

// The root of a UI tree. A screen overlay is scaled uniformly so that its reference resolution fits
// the window (matching width, height or a blend in log space: never stretched), and its rectangle is
// the window in canvas units. Its children draw in hierarchy order: later siblings on top.
class Canvas : public Renderer {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;  // 0: width decides the scale, 1: height

    void Awake() override;
    // The layout pass: scale, sizes that follow content, layout groups, anchors.
    void LateUpdate() override;
    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;

    // Output pixels per canvas unit of a screen canvas (1 for a world canvas).
    float scaleFactor() const;
    bool onScreen() const { return renderMode != CanvasRenderMode::WorldSpace; }
    // Where the canvas draws: screen canvases above the world at their order, world ones at their layer.
    SortKey drawKey() const;
    // The canvas's size in output pixels.
    Vector2 pixelSize() const;
    RectTransform& rectTransform() const;
    // World (canvas space for an overlay) and screen pixels with the origin at the bottom-left.
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    // A canvas inside another canvas's tree is drawn as part of it, not on its own.
    bool isRoot() const;
    // Runs the layout pass now (tests and builders that need positions before the next frame).
    void UpdateLayout();
    // Layout passes this canvas has run (each frame runs one only when something it depends on changed).
    uint64_t layoutPasses() const { return layoutPasses_; }

    // Every active canvas, bottom first, by draw key (and creation among equals).
    static std::vector<Canvas*> AllInDrawOrder();
    // The window size in output pixels: the render system's output, else the size set here (tests).
    static Vector2 ScreenSize();
    static void SetFallbackScreenSize(Vector2 size) { fallbackScreenSize_ = size; }
    static CameraView WorldView();

    static float ScaleFor(Vector2 screen, Vector2 reference, float match);

private:
    // The ring round a widget chosen by keys or a pad, in the widget's own units.
    // A light ring on a dark one, so it shows on gold buttons and night panels alike.
    static constexpr float kFocusRingGap = 8.0f;
    static constexpr float kFocusRingWidth = 7.0f;
    static constexpr float kFocusRingRadius = 28.0f;
    static constexpr Color kFocusRingColor = Color::FromHex(0xfff4e0);
    static constexpr Color kFocusRingBacking = Color::FromHex(0x1a1230);

    void PaintFocusRing(UiPainter& painter) const;
    // The pass, skipped unless `force` or something it read or depends on changed since it last ran.
    void Layout(bool force);

    // What the last pass ran under; a pass that itself changed a rectangle runs again the next frame.
    struct LayoutStamp {
        uint64_t parents = 0, liveness = 0, shapes = 0;
        Vector2 screen;
        bool operator==(const LayoutStamp&) const = default;
    };
    static LayoutStamp CurrentStamp();
    std::optional<LayoutStamp> laidOutUnder_;
    UiLayoutPass::Reads layoutReads_;
    uint64_t layoutPasses_ = 0;

    static inline Vector2 fallbackScreenSize_{1920.0f, 1080.0f};
};

}  // namespace tikkel
