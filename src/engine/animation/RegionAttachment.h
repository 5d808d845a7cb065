#pragma once

#include <string>

#include "engine/math/Color.h"

namespace tikkel {

// An image fixed to a slot's bone: placed by its centre, rotation and size in the bone's space.
struct RegionAttachment {
    std::string name;
    std::string image;  // asset path, "art/rigs/tikkel/body.svg"
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float width = 1.0f;
    float height = 1.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Color color = Color::White();
};

}  // namespace tikkel
