#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// Sizes its object to what it holds: the preferred size of its layout group, or of its text.
class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    void Fit();
};

}  // namespace tikkel
