#pragma once

#include <functional>
#include <string_view>

#include "engine/camera/CameraBounds.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "framework/singletons/SingletonComponent.h"
#include "match/BossType.h"

namespace tikkel {

class Camera;
class CameraController2D;
class GameObject;

// The match camera rig: follow, shake, level bounds, size changes and eased moves, over the 2D
// camera component and the orthographic camera on the same object.
class CameraController : public SingletonComponent<CameraController> {
public:
    static constexpr float kSizeChangeRate = 5.0f;  // units of orthographic size per second
    // The match's shakes: preset 0 is the key night's win; each monster kind shakes the view its own
    // way when it catches the player's tikkel.
    static constexpr int kShakeWin = 0;
    static std::string_view ShakeNameFor(BossType monster);

    Ref<Camera> mainCamera;
    Ref<CameraController2D> camera2D;
    float originalOrthographicSize = 8.5f;

    void SetFollow(GameObject* followTrans);
    void ClearFollow();
    void MoveToTargetPos(GameObject* target);
    void SetCameraFollow(bool isFollow);
    void ChangeSizeCamera(float value);
    // At a fixed rate whatever `speed` says, so every size change of the same span takes as long.
    void ChangeSizeCameraSmooth(float value, float speed);
    void ShakeCamera(int index);
    void ShakeCamera(std::string_view name);
    void SetCameraBoundaries(const CameraBounds& b);
    void SetEnableCameraBoundaries(bool enable);
    // Keeps the view inside the level's edges, with a margin of floor round them.
    void SetBounds(Vector2 centre, Vector2 size);
    // Puts the view on a point at once.
    void SnapTo(Vector2 pos);

    float CurrentOrthoSizeCam() const;
    float CurrentHeightCam() const { return 2.0f * CurrentOrthoSizeCam(); }
    float CurrentWidthCam() const;
    Vector2 CurrentCamPos() const;
    float CurrentMaxPosXWithScreen() const { return CurrentCamPos().x + CurrentWidthCam() * 0.5f; }
    float CurrentMinPosXWithScreen() const { return CurrentCamPos().x - CurrentWidthCam() * 0.5f; }
    float CurrentMaxPosYWithScreen() const { return CurrentCamPos().y + CurrentHeightCam() * 0.5f; }
    float CurrentMinPosYWithScreen() const { return CurrentCamPos().y - CurrentHeightCam() * 0.5f; }
    float TopBoundarie() const;
    float BottomBoundarie() const;
    float LeftBoundarie() const;
    float RightBoundarie() const;

    void SetLateUpdateType();
    void SetFixedUpdateType();
    void SetManualUpdateType();

    // Travels to pos at speed units per second after delayTime, eased, then calls back.
    void MoveCameraToPos(Vector2 pos, float speed, float delayTime, Ease easeMove,
                         std::function<void()> callback);

    void Awake() override;

private:
    CameraController2D* Rig() const;
};

}  // namespace tikkel
