#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// Loads the scene that follows the active one in the build order, a little after its scene starts.
class LoadNextScene : public Component {
public:
    float withDelay = 2.0f;

    void Start() override;

private:
    Routine LoadAfterDelay();
};

}  // namespace tikkel
