#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class GameObject;

// The hidden exit of the machine night ("EndPointTarget"), shown once the machines are done; from
// then its off-screen pointer leads the way until the night is decided.
class TargetMoveEndLevel : public Component {
public:
    Ref<GameObject> wayarrow;

    // Shows the pointer while the night goes on, hides it once it is won or lost.
    void CheckWaypoint();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnMatchOver(Component* sender, const std::any& param);
};

}  // namespace tikkel
