#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/render/CameraView.h"

namespace tikkel {

class Canvas;
class GameObject;

// Finds what a pointer is over: the last-drawn graphic that takes raycasts at that screen point, on
// the top-most canvas that has one. Groups that do not block raycasts let the pointer through;
// outside a mask nothing inside it is hit.
namespace UiRaycaster {

GameObject* Raycast(Vector2 screen);

// What a raycast's answer depends on besides the point, as counts of changes: equal stamps mean the
// same point hits the same element. Graphic::raycastTarget and CanvasGroup's flags are plain fields
// set while building a screen, so changing one on a live screen counts only with the next other change.
struct Stamp {
    uint64_t parents = 0, liveness = 0, moves = 0, shapes = 0;
    CameraView view;  // world and camera canvases move with the camera
    bool operator==(const Stamp&) const = default;
};
Stamp CurrentStamp();
// Every element in draw order, bottom first, with its canvas; stops when `visit` returns false.
void ForEachInDrawOrder(const std::function<bool(GameObject& object, Canvas& canvas)>& visit);

}  // namespace UiRaycaster
}  // namespace tikkel
