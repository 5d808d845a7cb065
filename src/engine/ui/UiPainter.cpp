/*
 * Draws a UI tree depth first, handing each enabled graphic the painter itself so that it can ask
 * for colours, boxes and clip and add draw commands. The tint, alpha and clip members describe the
 * node being painted, so FinalColor and Mesh give the right answer only during that node's Paint
 * call. The geometry helpers all pass through ToOutput, which keeps them in the same y-down pixel
 * space.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {

UiPainter::UiPainter(RenderContext& context, const Canvas& canvas, SortKey key)
    : context_(context), canvas_(canvas), key_(key) {}

void UiPainter::Paint(const GameObject& root, Color tint) {
    tint_ = tint;
    clip_.reset();
    PaintNode(root, 1.0f);
}

// Alpha is passed by value, so a group affects its own node and descendants but not its siblings.
void UiPainter::PaintNode(const GameObject& node, float alpha) {
    if (!node.activeInHierarchy()) return;
    node.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores parent
        // groups.
        if (g.enabled()) alpha = g.ignoreParentGroups ? g.alpha() : alpha * g.alpha();
    });
    // This leaves before the children, so even a descendant group that ignores its parents stays
    // hidden under a zero alpha.
    if (alpha <= 0.0f) return;

    const Mask* mask = node.GetComponent<Mask>();
    const bool masking = mask && mask->enabled();
    // FinalColor reads this member, and the recursion below overwrites it, so the node's own
    // graphics must be painted before its children.
    alpha_ = alpha;
    node.ForEachComponent<Graphic>([&](const Graphic& g) {
        if (g.enabled() && (!masking || mask->showMaskGraphic)) g.Paint(*this);
    });

    // The node's own graphics were painted under the outer clip; only the children get the
    // narrowed one, and the saved value is put back for the next sibling.
    const std::optional<Rect> outer = clip_;
    if (masking)
        if (const RectTransform* rt = node.GetComponent<RectTransform>()) {
            const Rect box = OutputBox(*rt);
            clip_ = outer ? Rect::Intersection(*outer, box) : box;
        }
    if (!clip_ || !clip_->empty())
        for (const GameObject* child : node.transform().children()) PaintNode(*child, alpha);
    clip_ = outer;
}

Color UiPainter::FinalColor(const Graphic& graphic) const {
    Color c = graphic.color() * graphic.stateTint() * tint_;
    c.a *= alpha_;
    return c;
}

Vector2 UiPainter::ToOutput(Vector2 world) const {
    const Vector2 screen = canvas_.WorldToScreen(world);
    // Flips y: with an output height of 1080, a screen y of 100 becomes 980.
    return {screen.x, context_.outputSize.y - screen.y};
}

Rect UiPainter::OutputBox(const RectTransform& rt, bool* upright) const {
    const auto corners = rt.GetWorldCorners();
    Vector2 lo = ToOutput(corners[0]), hi = lo;
    for (const Vector2& c : corners) {
        const Vector2 p = ToOutput(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A half turn keeps the x values equal but puts the top-left corner lower, so the y test
    // rejects it. A left-to-right mirror still passes.
    if (upright) {
        // Bottom-left and top-left share x on an upright rectangle.
        const Vector2 a = ToOutput(corners[0]), b = ToOutput(corners[1]);
        *upright = std::fabs(a.x - b.x) < 0.01f && b.y <= a.y;
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect UiPainter::OutputBoxUnturned(const RectTransform& rt, float& rotation) const {
    const auto corners = rt.GetWorldCorners();
    const Vector2 bottomLeft = ToOutput(corners[0]), topLeft = ToOutput(corners[1]);
    const Vector2 topRight = ToOutput(corners[2]);
    const Vector2 across = topRight - topLeft, down = bottomLeft - topLeft;
    // A rectangle mirrored left to right still reads left to right: its turn is taken from its side.
    const bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    // Mirrored and unturned, across is (-100, 0) and down is (0, 50): the cross product is -5000,
    // and the side's 90 degrees less 90 gives 0, where the top edge would have given 180.
    const float radians = mirrored ? std::atan2(down.y, down.x) - std::numbers::pi_v<float> * 0.5f
                                   : std::atan2(across.y, across.x);
    rotation = radians * 180.0f / std::numbers::pi_v<float>;
    const Vector2 size{across.Magnitude(), down.Magnitude()};
    // The midpoint of a diagonal stays put when the rectangle turns about its centre.
    const Vector2 centre = (bottomLeft + topRight) * 0.5f;
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

float UiPainter::PixelScale(const RectTransform& rt) const {
    // Measuring the distance between two transformed points cancels position and rotation, leaving
    // only the horizontal scale.
    const Vector2 a = ToOutput(rt.transform().TransformPoint({0.0f, 0.0f}));
    const Vector2 b = ToOutput(rt.transform().TransformPoint({1.0f, 0.0f}));
    return Vector2::Distance(a, b);
}

void UiPainter::Mesh(const RectTransform& rt, const Texture* texture,
                     std::vector<MeshVertex> vertices) const {
    if (vertices.empty()) return;
    for (MeshVertex& v : vertices) v.position = ToOutput(rt.transform().TransformPoint(v.position));
    context_.drawList.Add(key_, MeshDraw{texture, std::move(vertices), {}}, clip_);
}

}  // namespace tikkel
