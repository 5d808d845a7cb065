#include "match/ui/CameraController.h"

#include "engine/camera/CameraController2D.h"

namespace tikkel {

CameraController2D* CameraController::camera2D() const {
    return GetComponent<CameraController2D>();
}

void CameraController::SetFollow(GameObject* target) {
    if (CameraController2D* camera = camera2D()) {
        camera->ClearTargets();
        camera->AddTarget(target, 1.0f, 1.0f);
    }
}

void CameraController::ClearFollow() {
    if (CameraController2D* camera = camera2D()) camera->ClearTargets();
}

void CameraController::SetCameraFollow(bool isFollow) {
    if (CameraController2D* camera = camera2D()) camera->SetFollowing(isFollow);
}

void CameraController::ShakeCamera(int index) {
    if (CameraController2D* camera = camera2D()) camera->Shake(index);
}

void CameraController::SetBounds(Vector2 centre, Vector2 size) {
    CameraController2D* camera = camera2D();
    if (!camera) return;
    constexpr float kMargin = 1.0f;
    const Vector2 half = size * 0.5f + Vector2{kMargin, kMargin};
    camera->bounds =
        CameraBounds{centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y, true};
}

void CameraController::SnapTo(Vector2 pos) {
    if (CameraController2D* camera = camera2D()) camera->SnapTo(pos);
}

void CameraController::MoveCameraToPos(Vector2 pos, float speed, float delayTime, Ease easeMove,
                                       std::function<void()> callback) {
    CameraController2D* camera = camera2D();
    if (!camera) {
        if (callback) callback();
        return;
    }
    camera->MoveTo(pos, speed, easeMove, delayTime, std::move(callback));
}

}  // namespace tikkel
