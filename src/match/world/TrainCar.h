#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace tikkel {

// One car of the train: it rocks on its track while enabled (the train has started).
class TrainCar : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Vector2 rest_;
    float clock_ = 0.0f;
};

}  // namespace tikkel
