#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// What a layout group should know about one child: left out, or a preferred size (negative: not set).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

}  // namespace tikkel
