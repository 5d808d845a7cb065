#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

class Transform;

// The local placement of a transform and of each of its parents, as last seen. Comparing it is much
// cheaper than working out the world pose, so resting colliders cost little to check every step.
class TransformChain {
public:
    void Record(const Transform& transform);
    // True when neither the transform nor any parent has moved, turned, scaled or been re-parented.
    bool Matches(const Transform& transform) const;
    void Clear() { links_.clear(); }

private:
    struct Link {
        const Transform* transform;  // compared only, never followed
        Vector2 position;
        float rotation;
        Vector2 scale;
    };
    std::vector<Link> links_;
};

}  // namespace tikkel
