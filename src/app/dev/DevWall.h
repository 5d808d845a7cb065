#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace tikkel {

class GameObject;

// A wall block of the development rooms, drawn as the rounded box its collider is.
class DevWall : public Renderer {
public:
    Vector2 size;

    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;

    // A wall object tagged "Wall" on `layer` with a box collider of `size` at `centre`.
    static GameObject* Create(std::string name, Vector2 centre, Vector2 size, int layer);
};

}  // namespace tikkel
