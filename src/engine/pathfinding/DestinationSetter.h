#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class PathAgent;

// Keeps its object's PathAgent heading for a target object wherever that goes.
class DestinationSetter : public Component {
public:
    GameObject* target() const { return target_.Get(); }
    void SetTarget(GameObject* value) { target_ = value; }

    void Awake() override;
    void Update() override;

private:
    Ref<GameObject> target_;
    Ref<PathAgent> agent_;
};

}  // namespace tikkel
