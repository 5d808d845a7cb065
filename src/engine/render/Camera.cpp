/*
 * Builds camera views from the object's position; without a render system the output counts as
 * 1280 by 720, so conversions still work.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace tikkel {

Camera* Camera::main() {
    return FindObjectOfType<Camera>();
}

CameraView Camera::View(Vector2 outputSize) const {
    return {transform().position(), orthographicSize, outputSize};
}

CameraView Camera::View() const {
    const RenderSystem* render = RenderSystem::TryGet();
    return View(render ? render->outputSize() : Vector2{1280.0f, 720.0f});
}

}  // namespace tikkel
