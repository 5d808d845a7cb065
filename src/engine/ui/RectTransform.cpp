/*
 * Works out UI rectangles from anchors, pivot and size delta, and keeps the transform's local
 * position in step with them. Sizes are pulled from the parent upwards through rect(), which
 * caches its result under two shared change counters. Positions are pushed by Refresh, which
 * shifts the transform by however far the anchor point has moved since reference_ was stored. The
 * const queries don't call Refresh, so they read the transform as it stands.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tikkel {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // The counters are shared by all rectangles, so one change anywhere makes each cache stale;
    // that spares tracking which parents a size depends on. With anchors 0 and 1, a parent 800
    // wide and a sizeDelta of -40, the width is 760, and a pivot of 0.5 puts x at -380.
    if (rectShapes_ != shapeGeneration_ || rectParents_ != SceneChanges::parents) {
        const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, ParentRect().size()) + sizeDelta_;
        rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        rectShapes_ = shapeGeneration_;
        rectParents_ = SceneChanges::parents;
    }
    return rect_;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 min = parent.position() + Vector2::Scale(anchorMin_, parent.size());
    const Vector2 max = parent.position() + Vector2::Scale(anchorMax_, parent.size());
    return min + Vector2::Scale(max - min, pivot_);
}

void RectTransform::Adopt() {
    // The first look takes the transform as it stands: a fresh object at its parent's pivot with
    // centred anchors is at anchoredPosition zero.
    reference_ = AnchorReference();
    Transform* parent = transform().parent();
    referenceParent_ = parent ? &parent->gameObject() : nullptr;
    adopted_ = true;
}

void RectTransform::Refresh() {
    Transform* parent = transform().parent();
    GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    if (!adopted_ || referenceParent_.Get() != parentObject) {
        // Re-parented: the transform already kept its place; measure from the new parent.
        Adopt();
        return;
    }
    const Vector2 reference = AnchorReference();
    if (reference == reference_) return;
    // Only the difference is added, so a move made directly on the transform survives as part of
    // the anchored position.
    transform().SetLocalPosition(transform().localPosition() + (reference - reference_));
    reference_ = reference;
}

Vector2 RectTransform::anchoredPosition() {
    Refresh();
    return transform().localPosition() - reference_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Refresh();
    transform().SetLocalPosition(reference_ + value);
}

void RectTransform::Reshape(Vector2& field, Vector2 value) {
    // Settles any pending parent change, or the first adoption, under the old values. Otherwise
    // the second Refresh could adopt the new anchor point as the starting one and leave the
    // transform unshifted.
    Refresh();
    if (field == value) return;
    field = value;
    ++shapeGeneration_;
    Refresh();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Reshape(anchorMin_, value);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Reshape(anchorMax_, value);
}

// Changes both anchors as one step, so the transform shifts once and no half-changed rectangle is
// seen.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Refresh();
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    ++shapeGeneration_;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    Reshape(pivot_, value);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Reshape(sizeDelta_, value);
}

void RectTransform::SetSize(Vector2 size) {
    // Stretched across a parent 800 wide, a size of 300 needs a sizeDelta of -500; with equal
    // anchors the sizeDelta is the size itself.
    SetSizeDelta(size - Vector2::Scale(anchorMax_ - anchorMin_, ParentRect().size()));
}

void RectTransform::Stretch() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.yMax()}),
            t.TransformPoint({r.xMax(), r.yMax()}), t.TransformPoint({r.xMax(), r.y})};
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    const Canvas* c = canvas();
    if (!c) return false;
    // The output is written only on success, which is why ContainsScreenPoint tests the result
    // before reading it.
    local = transform().InverseTransformPoint(c->ScreenToWorld(screen));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

bool RectTransform::CenterOnScreen(Vector2& screen) const {
    const Canvas* c = canvas();
    if (!c) return false;
    screen = c->WorldToScreen(transform().TransformPoint(rect().center()));
    return true;
}

}  // namespace tikkel
