#pragma once

#include <string>

namespace tikkel {

// One way the camera can shake: how far (world units at the start), for how long, and how fast.
struct CameraShakePreset {
    std::string name;
    float strength = 0.3f;
    float duration = 0.3f;
    float frequency = 25.0f;  // swings per second
};

}  // namespace tikkel
