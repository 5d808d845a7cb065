/*
 * Reads the world position, rotation and lossy scale from the transform.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace tikkel {

Pose Renderer::CurrentPose() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

}  // namespace tikkel
