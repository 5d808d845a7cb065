#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace tikkel {

class Canvas;
class GameObject;

// Finds what a pointer is over: the last-drawn graphic that takes raycasts at that screen point, on
// the top-most canvas that has one. Groups that do not block raycasts let the pointer through;
// outside a mask nothing inside it is hit.
namespace UiRaycaster {

GameObject* Raycast(Vector2 screen);
// Every element in draw order, bottom first, with its canvas; stops when `visit` returns false.
void ForEachInDrawOrder(const std::function<bool(GameObject& object, Canvas& canvas)>& visit);

}  // namespace UiRaycaster
}  // namespace tikkel
