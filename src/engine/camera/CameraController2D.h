#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/camera/CameraBounds.h"
#include "engine/camera/CameraShakePreset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace tikkel {

class Camera;

// Steers the Camera on its object: follows targets (their weighted centre, per axis), keeps the view
// inside the level's bounds, shakes by preset, moves to a point at a speed with an ease, and changes
// the orthographic size at once or at a rate.
class CameraController2D : public Component {
public:
    struct Target {
        Ref<GameObject> object;
        float influenceX = 1.0f;
        float influenceY = 1.0f;
        Vector2 offset;
    };
    enum class UpdateMode { Late, Fixed, Manual };
    using EaseFunction = std::function<float(float)>;

    std::vector<Target> targets;
    bool followHorizontal = true;
    bool followVertical = true;
    float smoothTime = 0.15f;  // seconds to close most of the gap to the targets; 0 snaps
    std::optional<CameraBounds> bounds;
    std::vector<CameraShakePreset> shakePresets;
    UpdateMode updateMode = UpdateMode::Late;
    // The player's "no shakes" switch: shakes asked for while off do nothing.
    static inline bool shakesEnabled = true;

    void SetFollow(GameObject* target);
    void AddTarget(GameObject* target, float influenceX = 1.0f, float influenceY = 1.0f, Vector2 offset = {});
    void ClearTargets() { targets.clear(); }

    // Plays a preset; false when there is none by that index or name.
    bool Shake(int presetIndex);
    bool Shake(std::string_view presetName);
    void Shake(const CameraShakePreset& preset);
    bool shaking() const { return !shakes_.empty(); }

    // Travels to `position` at `speed` units per second after `delay` seconds, eased (linear when
    // empty); following pauses meanwhile and stays off afterwards until SetFollowing(true).
    void MoveTo(Vector2 position, float speed, EaseFunction ease = {}, float delay = 0.0f,
                std::function<void()> done = {});
    void MoveTo(Vector2 position, float speed, Ease ease, float delay = 0.0f,
                std::function<void()> done = {});
    bool moving() const { return move_.has_value(); }
    void StopMove() { move_.reset(); }
    void SetFollowing(bool value) { followHorizontal = followVertical = value; }

    void SetOrthographicSize(float size);
    // Changes the size linearly at `unitsPerSecond`.
    void ChangeOrthographicSize(float size, float unitsPerSecond);
    float orthographicSize() const;
    // The view's width over its height on the current output.
    float aspect() const;

    // Where the view's centre is headed, before shake: follow, move and bounds applied.
    Vector2 viewCenter() const { return base_; }
    // Moves the view at once (clamped to the bounds).
    void SnapTo(Vector2 position);

    // One update step; call it yourself in Manual mode.
    void Step(float deltaSeconds);

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    struct ActiveShake {
        CameraShakePreset preset;
        float elapsed = 0.0f;
    };
    struct Move {
        Vector2 from, to;
        float duration = 0.0f, delay = 0.0f, elapsed = 0.0f;
        EaseFunction ease;
        std::function<void()> done;
    };

    Camera* camera() const;
    std::optional<Vector2> FollowPoint() const;
    Vector2 ShakeOffset(float deltaSeconds);

    Vector2 base_;
    Vector2 velocity_;
    Vector2 shakeOffset_;
    std::vector<ActiveShake> shakes_;
    std::optional<Move> move_;
    std::optional<float> sizeTarget_;
    float sizeRate_ = 0.0f;
    float shakeClock_ = 0.0f;
};

}  // namespace tikkel
