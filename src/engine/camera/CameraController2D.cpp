/*
 * Moves a camera once per step, from either the fixed or the late update. A scripted move takes
 * precedence over following the weighted targets; zoom, bounds and shake are then applied in that
 * order. base_ is the position without shake: the offset is added only when the transform is
 * written and taken off again at the next step, so shaking does not build up into drift.
 */
#include "engine/camera/CameraController2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace tikkel {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Critically damped approach of `target`, as a spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // smoothTime must be above zero here; Step handles zero by jumping straight to the goal.
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

Camera* CameraController2D::camera() const {
    return GetComponent<Camera>();
}

void CameraController2D::SetFollow(GameObject* target) {
    // Following null leaves one entry that FollowPoint skips, so the camera then has nothing to
    // follow.
    targets.clear();
    AddTarget(target);
}

void CameraController2D::AddTarget(GameObject* target, float influenceX, float influenceY, Vector2 offset) {
    targets.push_back({target, influenceX, influenceY, offset});
}

bool CameraController2D::Shake(int presetIndex) {
    if (presetIndex < 0 || presetIndex >= static_cast<int>(shakePresets.size())) return false;
    Shake(shakePresets[presetIndex]);
    // True means the preset exists, even if shakes are disabled and none was started.
    return true;
}

bool CameraController2D::Shake(std::string_view presetName) {
    for (const CameraShakePreset& preset : shakePresets)
        if (preset.name == presetName) {
            Shake(preset);
            return true;
        }
    return false;
}

void CameraController2D::Shake(const CameraShakePreset& preset) {
    // ShakeOffset divides by the duration, so a preset without a positive one is not queued.
    if (shakesEnabled && preset.duration > 0.0f) shakes_.push_back({preset, 0.0f});
}

void CameraController2D::MoveTo(Vector2 position, float speed, Ease ease, float delay,
                                std::function<void()> done) {
    MoveTo(position, speed, EaseFunction([ease](float t) { return Evaluate(ease, t); }), delay,
           std::move(done));
}

void CameraController2D::MoveTo(Vector2 position, float speed, EaseFunction ease, float delay,
                                std::function<void()> done) {
    // Starts from the position without shake, or the current offset would become part of the path.
    const Vector2 from = transform().position() - shakeOffset_;
    const float distance = Vector2::Distance(from, position);
    // A distance of 6 at speed 3 takes 2 seconds. A speed of zero or less gives duration 0, a jump
    // once the delay is over.
    const float duration = speed > 0.0f ? distance / speed : 0.0f;
    // Replaces a move still under way, whose callback is then dropped without being called.
    move_ = Move{from, position, duration, delay, 0.0f, std::move(ease), std::move(done)};
    SetFollowing(false);
}

void CameraController2D::SetOrthographicSize(float size) {
    // Cancels a gradual zoom, which would otherwise pull the size away again on the next step.
    sizeTarget_.reset();
    if (Camera* c = camera()) c->orthographicSize = size;
}

void CameraController2D::ChangeOrthographicSize(float size, float unitsPerSecond) {
    sizeTarget_ = size;
    sizeRate_ = unitsPerSecond;
}

float CameraController2D::orthographicSize() const {
    const Camera* c = camera();
    return c ? c->orthographicSize : 5.0f;
}

float CameraController2D::aspect() const {
    const Camera* c = camera();
    const Vector2 out = c ? c->View().outputSize : Vector2{16.0f, 9.0f};
    // An output without height gives 1 instead of dividing by zero.
    return out.y > 0.0f ? out.x / out.y : 1.0f;
}

void CameraController2D::SnapTo(Vector2 position) {
    // Clears the smoothing speed so the old motion does not carry on from the new place.
    velocity_ = {};
    base_ = bounds ? bounds->Clamp(position, orthographicSize(), aspect()) : position;
    // The offset must be included, because the next Step subtracts it to find base_ again.
    transform().SetPosition(base_ + shakeOffset_);
}

std::optional<Vector2> CameraController2D::FollowPoint() const {
    Vector2 sum, weight;
    for (const Target& t : targets) {
        if (!t.object) continue;
        const Vector2 p = t.object->transform().position() + t.offset;
        // Gives a weighted mean on each axis: targets at x 0 and 8 with influences 1 and 3 sum to
        // 24, and 24 / 4 puts the point at 6.
        sum += Vector2{p.x * t.influenceX, p.y * t.influenceY};
        weight += Vector2{t.influenceX, t.influenceY};
    }
    if (weight.x <= 0.0f && weight.y <= 0.0f) return std::nullopt;
    // An axis no target pulls on stays where it is.
    return Vector2{weight.x > 0.0f ? sum.x / weight.x : base_.x,
                   weight.y > 0.0f ? sum.y / weight.y : base_.y};
}

Vector2 CameraController2D::ShakeOffset(float deltaSeconds) {
    shakeClock_ += deltaSeconds;
    Vector2 offset;
    for (ActiveShake& s : shakes_) {
        s.elapsed += deltaSeconds;
        // Strength fades linearly: 0.2 s into a 0.5 s shake, 0.6 of it is left.
        const float left = 1.0f - s.elapsed / s.preset.duration;
        if (left <= 0.0f) continue;
        const float phase = kTwoPi * s.preset.frequency * shakeClock_;
        // Two unrelated rates so the shake does not trace a line.
        offset += Vector2{std::sin(phase), std::sin(phase * 1.37f + 1.1f)} * (s.preset.strength * left);
    }
    std::erase_if(shakes_, [](const ActiveShake& s) { return s.elapsed >= s.preset.duration; });
    // While shakes are disabled, those already running still age and expire but move nothing.
    return shakesEnabled ? offset : Vector2{};
}

void CameraController2D::Step(float deltaSeconds) {
    // Someone else may have moved the camera since the last step.
    base_ = transform().position() - shakeOffset_;
    if (move_) {
        move_->elapsed += deltaSeconds;
        // Negative during the delay, which the clamp below turns into holding at the start point.
        // With delay 1 and duration 2, an elapsed time of 2 gives 0.5.
        const float t = move_->duration > 0.0f ? (move_->elapsed - move_->delay) / move_->duration
                                               : (move_->elapsed >= move_->delay ? 1.0f : 0.0f);
        const float k = std::clamp(t, 0.0f, 1.0f);
        base_ = Vector2::Lerp(move_->from, move_->to, move_->ease ? move_->ease(k) : k);
        if (t >= 1.0f) {
            // The callback is taken out and the move cleared before the call, so a callback that
            // starts another MoveTo does not have it wiped afterwards.
            auto done = std::move(move_->done);
            move_.reset();
            if (done) done();
        }
    } else if (const auto point = FollowPoint(); point && (followHorizontal || followVertical)) {
        const Vector2 goal{followHorizontal ? point->x : base_.x, followVertical ? point->y : base_.y};
        if (smoothTime <= 0.0f) {
            base_ = goal;
            velocity_ = {};
        } else if (deltaSeconds > 0.0f) {
            base_ = {SmoothDamp(base_.x, goal.x, velocity_.x, smoothTime, deltaSeconds),
                     SmoothDamp(base_.y, goal.y, velocity_.y, smoothTime, deltaSeconds)};
        }
    }
    if (sizeTarget_) {
        if (Camera* c = camera()) {
            const float delta = *sizeTarget_ - c->orthographicSize, stepSize = sizeRate_ * deltaSeconds;
            // From 5 towards 8 at 2 units per second, a 0.5 s step gives 6. The last step assigns
            // the target itself, so the equality test below is exact.
            c->orthographicSize = std::fabs(delta) <= stepSize
                                      ? *sizeTarget_
                                      : c->orthographicSize + std::copysign(stepSize, delta);
            if (c->orthographicSize == *sizeTarget_) sizeTarget_.reset();
        }
    }
    // Comes after the zoom so the clamp uses this step's view size, and before the shake, which
    // may therefore push the view past the edges.
    if (bounds) base_ = bounds->Clamp(base_, orthographicSize(), aspect());
    shakeOffset_ = ShakeOffset(deltaSeconds);
    transform().SetPosition(base_ + shakeOffset_);
}

void CameraController2D::Start() {
    base_ = transform().position();
}

void CameraController2D::FixedUpdate() {
    if (updateMode == UpdateMode::Fixed) Step(Time::fixedDeltaTime());
}

void CameraController2D::LateUpdate() {
    if (updateMode == UpdateMode::Late) Step(Time::deltaTime());
}

}  // namespace tikkel
