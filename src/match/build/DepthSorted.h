#pragma once

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Renderer;

// The top-down view's depth: on the characters' sorting layer, whatever stands lower on the map is
// nearer the viewer and is drawn later, so a wall in front of a character hides the part of it behind
// the wall and a character in front of a wall is drawn over it. Walls sort by their bottom edge,
// characters and items by their feet.
class DepthSorted : public Component {
public:
    static constexpr float kStepsPerUnit = 8.0f;
    // Drawn above every depth of the layer (a character carried off is held up in front).
    static constexpr int kLiftStep = 100000;

    static int Order(float y) { return -static_cast<int>(std::lround(y * kStepsPerUnit)); }

    Ref<Renderer> renderer;
    int lift = 0;

    void LateUpdate() override;
};

}  // namespace tikkel
