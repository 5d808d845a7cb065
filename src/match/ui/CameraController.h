#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class CameraController2D;
class GameObject;

// The match camera rig: follow, shake and moves, over the 2D camera component on the same object.
class CameraController : public SingletonComponent<CameraController> {
public:
    void SetFollow(GameObject* target);
    void ClearFollow();
    void SetCameraFollow(bool isFollow);
    void ShakeCamera(int index);
    // Keeps the view inside the level's edges, with a margin of floor round them.
    void SetBounds(Vector2 centre, Vector2 size);
    // Puts the view on a point at once.
    void SnapTo(Vector2 pos);
    // Travels to pos at speed units per second after delayTime, then calls back.
    void MoveCameraToPos(Vector2 pos, float speed, float delayTime, Ease easeMove,
                         std::function<void()> callback);

private:
    CameraController2D* camera2D() const;
};

}  // namespace tikkel
