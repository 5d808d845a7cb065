#pragma once

#include <box2d/b2_world_callbacks.h>

namespace tikkel {

// Lets two fixtures touch when the layer collision matrix allows their objects' layers to.
class LayerContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

}  // namespace tikkel
