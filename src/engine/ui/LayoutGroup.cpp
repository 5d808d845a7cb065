/*
 * Holds what the layout groups share: choosing the children that take part, measuring one, turning
 * the alignment into fractions and placing a rectangle. Derived groups build PreferredSize and
 * Arrange from these steps.
 */
#include "engine/ui/LayoutGroup.h"

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutPass.h"

namespace tikkel {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (GameObject* child : transform().children()) {
        if (!child->activeSelf()) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        // Noted before the test below, so elements that opt out or are disabled are noted too.
        if (element) UiLayoutPass::Note(*element);
        if (element && element->enabled() && element->ignoreLayout) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
    }
    return children;
}

Vector2 LayoutGroup::PreferredSizeOf(RectTransform& child, bool controlWidth, bool controlHeight) {
    Vector2 size = child.size();
    // Place writes a child's size, so starting from it on a controlled axis would feed the last
    // layout back into the next.
    if (controlWidth) size.x = 0.0f;
    if (controlHeight) size.y = 0.0f;
    // An enabled nested group replaces both axes; the element below comes last and overrides one
    // axis at a time.
    if (const LayoutGroup* group = child.GetComponent<LayoutGroup>(); group && group->enabled())
        size = group->PreferredSize();
    if (const LayoutElement* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
        UiLayoutPass::Note(*e);
        if (e->preferredWidth >= 0.0f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.0f) size.y = e->preferredHeight;
    }
    return size;
}

size_t LayoutGroup::Settings() const {
    size_t h = static_cast<size_t>(childAlignment);
    for (const float value : {padding.left, padding.right, padding.top, padding.bottom})
        h = h * 1000003u ^ std::bit_cast<uint32_t>(value);
    return h;
}

Vector2 LayoutGroup::AlignmentFraction() const {
    // Relies on the enum running row by row: MiddleRight is 5, giving 5 % 3 = 2 for x = 1 and 5 /
    // 3 = 1 for y = 0.5.
    const int index = static_cast<int>(childAlignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The position is that of the pivot, with y up: a corner at (10, 20), a size of 100 by 40 and
    // a centred pivot give (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

}  // namespace tikkel
