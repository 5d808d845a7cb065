#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace tikkel {

// A point light: cuts a pool of its colour out of the darkness layer around its object.
class Light2D : public Component {
public:
    float radius = 3.0f;     // world units, where the light fades to nothing
    float intensity = 1.0f;  // 0..1 (more saturates the centre)
    Color color = Color::FromHex(0xffd27a);
};

}  // namespace tikkel
