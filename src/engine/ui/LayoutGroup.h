#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class RectTransform;

// Where a block of children sits in the space left over.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places the active children of its object (in sibling order) inside its rectangle, each frame in the
// canvas's layout pass. Children are anchored at the top-left corner and moved by anchoredPosition.
class LayoutGroup : public Component {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // The size the children need, padding included (what a content size fitter gives the object).
    virtual Vector2 PreferredSize() const = 0;
    virtual void Arrange() = 0;
    // A digest of the settings that place the children, to tell when code changed one.
    virtual size_t Settings() const;

    // The children that take part, and the preferred size of one of them: on an axis the group
    // controls, what its layout group or layout element asks for (else nothing); otherwise its size.
    std::vector<RectTransform*> LayoutChildren() const;
    static Vector2 PreferredSizeOf(RectTransform& child, bool controlWidth = false,
                                   bool controlHeight = false);

protected:
    // Fraction (0, 0.5, 1) of the left-over space put before the block, along x and y (y from the top).
    Vector2 AlignmentFraction() const;
    // Puts a child's rectangle with its top-left corner at `topLeft` (x right, y down from the parent's
    // top-left inner corner) and the given size.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
};

}  // namespace tikkel
