/*
 * Passes the match's camera requests on to the CameraController2D rig, looked up through Rig() at
 * each call. The rig may be absent, so each request checks for it: some then fall back to the
 * plain camera or this object's transform, and the others do nothing. Awake records the starting
 * view size, which SetBounds and the size getter use later.
 */
#include "match/ui/CameraController.h"

#include <cmath>
#include <utility>

#include "engine/camera/CameraController2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace tikkel {

// Callers may reach the rig before it has woken.
CameraController2D* CameraController::Rig() const {
    return camera2D ? camera2D.Get() : GetComponent<CameraController2D>();
}

void CameraController::Awake() {
    SingletonComponent<CameraController>::Awake();
    if (!mainCamera) mainCamera = GetComponent<Camera>();
    if (!camera2D) camera2D = GetComponent<CameraController2D>();
    // Taken before the match changes the zoom, since SetBounds passes it on as the designed view
    // size.
    if (mainCamera) originalOrthographicSize = mainCamera->orthographicSize;
    // Presets already set on the rig win. The three monster names must match what ShakeNameFor
    // returns, or a shake asked for by name would find no preset.
    if (CameraController2D* rig = Rig(); rig && rig->shakePresets.empty())
        rig->shakePresets = {
            {"Win", 0.35f, 0.6f, 16.0f},
            // A heavy thump, a sharp snap, a long low shudder.
            {"Plushor", 0.5f, 0.35f, 12.0f},
            {"Spindla", 0.25f, 0.3f, 30.0f},
            {"Cratto", 0.3f, 0.8f, 7.0f},
        };
}

std::string_view CameraController::ShakeNameFor(BossType monster) {
    switch (monster) {
        case BossType::SpindlaLimb:
            return "Spindla";
        case BossType::CrattoWisp:
            return "Cratto";
        // Any other type, including one added later, shakes like the Plushor until it gets its own
        // case and preset.
        default:
            return "Plushor";
    }
}

// Clearing first leaves a single target, so the view is not shared with whatever was followed
// before. Null just stops the following.
void CameraController::SetFollow(GameObject* followTrans) {
    if (CameraController2D* rig = Rig()) {
        rig->ClearTargets();
        if (followTrans) rig->AddTarget(followTrans, 1.0f, 1.0f);
    }
}

void CameraController::ClearFollow() {
    if (CameraController2D* rig = Rig()) rig->ClearTargets();
}

void CameraController::MoveToTargetPos(GameObject* target) {
    if (!target) return;
    const Vector2 at = target->transform().position();
    if (CameraController2D* rig = Rig())
        rig->SnapTo(at);
    else
        transform().SetPosition(at);
}

void CameraController::SetCameraFollow(bool isFollow) {
    if (CameraController2D* rig = Rig()) rig->SetFollowing(isFollow);
}

void CameraController::ChangeSizeCamera(float value) {
    if (CameraController2D* rig = Rig())
        rig->SetOrthographicSize(value);
    else if (mainCamera)
        mainCamera->orthographicSize = value;
}

// The second argument is ignored: the change runs at kSizeChangeRate, so its duration depends on
// how far the size has to go.
void CameraController::ChangeSizeCameraSmooth(float value, float) {
    if (CameraController2D* rig = Rig()) rig->ChangeOrthographicSize(value, kSizeChangeRate);
}

void CameraController::ShakeCamera(int index) {
    if (CameraController2D* rig = Rig()) rig->Shake(index);
}

void CameraController::ShakeCamera(std::string_view name) {
    if (CameraController2D* rig = Rig()) rig->Shake(name);
}

void CameraController::SetCameraBoundaries(const CameraBounds& b) {
    if (CameraController2D* rig = Rig()) rig->bounds = b;
}

// Toggles bounds that were set earlier; with none set there is nothing to switch, and enabling
// does not create them.
void CameraController::SetEnableCameraBoundaries(bool enable) {
    CameraController2D* rig = Rig();
    if (rig && rig->bounds) rig->bounds->enabled = enable;
}

void CameraController::SetBounds(Vector2 centre, Vector2 size) {
    constexpr float kMargin = 1.0f;
    // A margin of one unit is added on each side: a 20 by 10 level centred on the origin gives x
    // from -11 to 11 and y from -6 to 6.
    const Vector2 half = size * 0.5f + Vector2{kMargin, kMargin};
    // The view's designed height stays inside; what a tall screen adds may show past the edges, so the
    // player is not held down by the stick at the start of a level.
    SetCameraBoundaries(CameraBounds{centre.x - half.x, centre.x + half.x, centre.y - half.y,
                                     centre.y + half.y, true, originalOrthographicSize});
}

void CameraController::SnapTo(Vector2 pos) {
    if (CameraController2D* rig = Rig()) rig->SnapTo(pos);
}

// Asks the rig first, then the camera, and last the size recorded in Awake.
float CameraController::CurrentOrthoSizeCam() const {
    if (const CameraController2D* rig = Rig()) return rig->orthographicSize();
    return mainCamera ? mainCamera->orthographicSize : originalOrthographicSize;
}

float CameraController::CurrentWidthCam() const {
    const CameraController2D* rig = Rig();
    // Width is height times aspect, with 16:9 assumed when there is no rig: a height of 9 gives
    // 16.
    return CurrentHeightCam() * (rig ? rig->aspect() : 16.0f / 9.0f);
}

Vector2 CameraController::CurrentCamPos() const {
    return transform().position();
}

namespace {
// Gives 0 when no bounds are set, which a caller can't tell from an edge lying at 0. The enabled
// flag is not consulted, so switched-off bounds still report their edges.
template <class F>
float Boundary(const CameraController2D* rig, F side) {
    return rig && rig->bounds ? side(*rig->bounds) : 0.0f;
}
}  // namespace

float CameraController::TopBoundarie() const {
    return Boundary(Rig(), [](const CameraBounds& b) { return b.top; });
}
float CameraController::BottomBoundarie() const {
    return Boundary(Rig(), [](const CameraBounds& b) { return b.bottom; });
}
float CameraController::LeftBoundarie() const {
    return Boundary(Rig(), [](const CameraBounds& b) { return b.left; });
}
float CameraController::RightBoundarie() const {
    return Boundary(Rig(), [](const CameraBounds& b) { return b.right; });
}

void CameraController::SetLateUpdateType() {
    if (CameraController2D* rig = Rig()) rig->updateMode = CameraController2D::UpdateMode::Late;
}
void CameraController::SetFixedUpdateType() {
    if (CameraController2D* rig = Rig()) rig->updateMode = CameraController2D::UpdateMode::Fixed;
}
void CameraController::SetManualUpdateType() {
    if (CameraController2D* rig = Rig()) rig->updateMode = CameraController2D::UpdateMode::Manual;
}

void CameraController::MoveCameraToPos(Vector2 pos, float speed, float delayTime, Ease easeMove,
                                       std::function<void()> callback) {
    CameraController2D* rig = Rig();
    if (!rig) {
        // With no rig the camera stays put, but the callback still runs, at once and without the
        // delay, so a sequence waiting on the move can go on.
        if (callback) callback();
        return;
    }
    // Drops a move still under way before the new one starts.
    rig->StopMove();
    rig->MoveTo(pos, speed, easeMove, delayTime, std::move(callback));
}

}  // namespace tikkel
