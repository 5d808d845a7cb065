/*
 * Lays children out in a row or a column with one set of code, by naming the axes along and across
 * and letting the direction flag map them to x and y. PreferredSize adds up the children along the
 * axis and takes the largest across it. Arrange measures them with the same flags, shares out or
 * aligns the spare space, and moves a cursor from child to child, handing each rectangle to Place.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutPass.h"

namespace tikkel {
namespace {
// Along the group's axis, and across it.
float Along(Vector2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
float Across(Vector2 v, bool vertical) {
    return vertical ? v.x : v.y;
}
// Undoes Along and Across: the two parts of a vector put together here give the same vector back.
Vector2 Make(float along, float across, bool vertical) {
    return vertical ? Vector2{across, along} : Vector2{along, across};
}
}  // namespace

size_t LinearLayoutGroup::Settings() const {
    size_t h = LayoutGroup::Settings() * 1000003u ^ std::bit_cast<uint32_t>(spacing);
    // Each flag gets its own power of 3, so different combinations on the same base give different
    // digests.
    for (const bool flag :
         {vertical_, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight})
        h = h * 3u + flag;
    return h;
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    UiLayoutPass::Note(*this);
    const auto children = LayoutChildren();
    float along = 0.0f, across = 0.0f;
    for (RectTransform* child : children) {
        const Vector2 size = PreferredSizeOf(*child, childControlWidth, childControlHeight);
        along += Along(size, vertical_);
        across = std::max(across, Across(size, vertical_));
    }
    // Gaps lie only between children: three of 50 with a spacing of 10 need 150 + 20 = 170. The
    // check matters because the unsigned size minus 1 would wrap for an empty list.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    const Vector2 pad{padding.left + padding.right, padding.top + padding.bottom};
    return Make(along, across, vertical_) + pad;
}

void LinearLayoutGroup::Arrange() {
    UiLayoutPass::Note(*this);
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const auto children = LayoutChildren();
    // An empty list would wrap the gap count and make the share below divide by zero.
    if (children.empty()) return;
    const Vector2 inner = self->size() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    // From here on the width and height flags are read by axis, so the code below needs no case
    // for the direction.
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Vector2> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        sizes.push_back(PreferredSizeOf(*child, childControlWidth, childControlHeight));
        used += Along(sizes.back(), vertical_);
    }
    // Children that need more than the inner length get no spare space; they start at the padding
    // and run over the far end without shrinking.
    const float spare = std::max(0.0f, Along(inner, vertical_) - used);
    // Expanding along the axis takes effect only when the group also controls that size. With 300
    // inside, 240 used and 3 children, each grows by 20, whatever its own size.
    const float share = controlAlong && expandAlong ? spare / static_cast<float>(children.size()) : 0.0f;
    const Vector2 fraction = AlignmentFraction();
    // Left-over space goes before the block by the alignment (nothing is left when children expand).
    float cursor = (controlAlong && expandAlong) ? 0.0f : spare * Along(fraction, vertical_);
    for (size_t i = 0; i < children.size(); ++i) {
        float along = Along(sizes[i], vertical_) + share;
        float across = Across(sizes[i], vertical_);
        if (controlAcross && expandAcross) across = Across(inner, vertical_);
        // A child of 60 across an inner 100, centred, starts at 20; a stretched one gets 0, and
        // one that is too large gets a negative offset.
        const float acrossOffset = (Across(inner, vertical_) - across) * Across(fraction, vertical_);
        const Vector2 topLeft = Vector2{padding.left, padding.top} + Make(cursor, acrossOffset, vertical_);
        Place(*children[i], topLeft, Make(along, across, vertical_));
        // The cursor moves by the enlarged length, so the shares add up to the spare space and the
        // last child ends at the inner edge.
        cursor += along + spacing;
    }
}

}  // namespace tikkel
