/*
 * Rocks the car by adding two small sine offsets to the position stored at Start, so the movement
 * cannot drift away.
 */
#include "match/world/TrainCar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tikkel {

void TrainCar::Start() {
    rest_ = transform().position();
}

void TrainCar::Update() {
    clock_ += static_cast<float>(Time::deltaTime());
    transform().SetPosition(rest_ +
                            Vector2{0.08f * std::sin(clock_ * 31.0f), 0.05f * std::sin(clock_ * 23.0f)});
}

}  // namespace tikkel
