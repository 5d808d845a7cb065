/*
 * Snapshots local placements from a transform up to its root, then walks the same way again to
 * spot any exact difference.
 */
#include "engine/physics/TransformChain.h"

#include "engine/core/Transform.h"

namespace tikkel {

void TransformChain::Record(const Transform& transform) {
    links_.clear();
    for (const Transform* t = &transform; t; t = t->parent())
        links_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
}

bool TransformChain::Matches(const Transform& transform) const {
    size_t i = 0;
    for (const Transform* t = &transform; t; t = t->parent(), ++i) {
        // More ancestors than recorded; an empty record also fails here, so it matches nothing.
        if (i == links_.size()) return false;
        const Link& link = links_[i];
        if (link.transform != t || link.position != t->localPosition() ||
            link.rotation != t->localRotation() || link.scale != t->localScale())
            return false;
    }
    // Fewer ancestors than recorded also differ: detached from its only parent, i ends at 1
    // against 2 links.
    return i == links_.size();
}

}  // namespace tikkel
