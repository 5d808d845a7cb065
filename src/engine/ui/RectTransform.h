#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class Canvas;

// A UI rectangle placed in its parent's rectangle. Anchors are fractions of the parent rectangle
// (equal anchors: a fixed size; apart: stretched with the parent); the pivot is a fraction of this
// rectangle; anchoredPosition is the pivot's offset from the anchor point (the point between the
// anchors at the pivot's fractions). All in canvas units, y up.
//
// It sits on the object's Transform: the transform's local position is the pivot in the parent's
// local space, so tweens and code that move the transform move the rectangle too. When the parent's
// rectangle changes, the local position follows so that anchoredPosition stays the same.
class RectTransform : public Component {
public:
    RectTransform() { ++shapeGeneration_; }
    ~RectTransform() override { ++shapeGeneration_; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition();
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the rectangle around its pivot (anchoredPosition is kept, as the pivot is where it is measured).
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    // Sets the size along the anchors: the sizeDelta that gives this size in the current parent.
    void SetSize(Vector2 size);
    // Anchors 0..1 and zero offsets: exactly the parent's rectangle.
    void Stretch();

    // This rectangle in its own local space (x, y is the bottom-left corner, relative to the pivot).
    // Kept from the last call until some rectangle's anchors, pivot or size change, or some parent does.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;

    // The parent's rectangle (in the parent's local space); empty when the parent has none.
    Rect ParentRect() const;
    RectTransform* parentRect() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // Screen pixels (origin bottom-left, y up) to this rectangle's local space, through its canvas;
    // false when there is no canvas.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // The centre of this rectangle on screen (bottom-left origin), or nullopt without a canvas.
    bool CenterOnScreen(Vector2& screen) const;

    // Follows a change of the parent's rectangle (run by the canvas's layout pass every frame).
    void Refresh();
    // Moves of a UI rectangle count as UI changes (see SceneChanges).
    void Awake() override { transform().CountMoves(); }
    void OnDestroy() override { ++shapeGeneration_; }

    // Counts changes to any rectangle's anchors, pivot or size, and rectangles coming or going.
    static uint64_t shapeGeneration() { return shapeGeneration_; }

private:
    Vector2 AnchorReference() const;
    void Adopt();
    // Sets one of the values the size and the anchor point follow, keeping the anchored position.
    void Reshape(Vector2& field, Vector2 value);

    static inline uint64_t shapeGeneration_ = 0;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The anchor point the local position was last measured from, and under which parent.
    Vector2 reference_;
    Ref<GameObject> referenceParent_;
    bool adopted_ = false;
    // rect() as last worked out, and the counts of changes it was worked out under.
    mutable Rect rect_;
    mutable uint64_t rectShapes_ = UINT64_MAX;
    mutable uint64_t rectParents_ = UINT64_MAX;
};

}  // namespace tikkel
