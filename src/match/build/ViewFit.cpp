/*
 * Recomputes the camera's orthographic half height every late update, so a resized or turned
 * output takes effect at once.
 */
#include "match/build/ViewFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace tikkel {

void ViewFit::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const Vector2 output = camera->View().outputSize;
    if (output.x <= 0.0f || output.y <= 0.0f) return;
    // At 1080 by 1920 the width needs 10 * 1920 / 1080 = 17.8, which beats 8.5.
    camera->orthographicSize = std::max(halfHeight, minHalfWidth * output.y / output.x);
}

}  // namespace tikkel
