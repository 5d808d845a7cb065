#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Button;

// A button that loads the night match at once, without the transition.
class LoadSceneGame : public Component {
public:
    Ref<Button> loadScene;

    void Start() override;
};

}  // namespace tikkel
