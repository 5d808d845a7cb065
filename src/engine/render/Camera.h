#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/CameraView.h"

namespace tikkel {

// The orthographic world camera: its object's position is the centre of the view.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the view height, in world units
    Color backgroundColor = Color::FromHex(0x1b163a);

    // The first active camera, or null.
    static Camera* main();

    // The view on an output of that many pixels (the render system's output when not given).
    CameraView View(Vector2 outputSize) const;
    CameraView View() const;
    Vector2 WorldToScreenPoint(Vector2 world) const { return View().WorldToScreen(world); }
    Vector2 ScreenToWorldPoint(Vector2 screen) const { return View().ScreenToWorld(screen); }
};

}  // namespace tikkel
