#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

namespace tikkel {

class Transform;

// Making tweens. Each starts at once from the target's current value; a tween on an object (a
// transform's owner, a component) is known by that target for Kill and stops once it is destroyed.
namespace tween {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
         Object* target = nullptr);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
         Object* target = nullptr);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
         Object* target = nullptr);

// World and local position, scale, rotation (degrees, counter-clockwise) of a transform.
Tween Move(Transform& transform, Vector2 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, Vector2 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween Scale(Transform& transform, Vector2 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween ScaleX(Transform& transform, float end, float duration);
Tween ScaleY(Transform& transform, float end, float duration);
Tween Rotate(Transform& transform, float endDegrees, float duration);
Tween LocalRotate(Transform& transform, float endDegrees, float duration);

// Alpha and colour of anything that has them (sprites, images, texts, canvas groups).
Tween Fade(IFadeTarget& target, float endAlpha, float duration);
Tween Tint(IColorTarget& target, Color end, float duration);

// Shakes and punches end where they began. Strength is per axis; randomness in degrees (0..180).
Tween ShakePosition(Transform& transform, float duration, Vector2 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, Vector2 strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
Tween Shake(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
            Vector2 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
            Object* target = nullptr);
Tween PunchPosition(Transform& transform, Vector2 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector2 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, float punchDegrees, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
            float duration, int vibrato = 10, float elasticity = 1.0f, Object* target = nullptr);

// Hops to `end` (world or local position) `jumps` times, rising `power` above the straight line.
Tween Jump(Transform& transform, Vector2 end, float power, int jumps, float duration);
Tween LocalJump(Transform& transform, Vector2 end, float power, int jumps, float duration);
Tween Jump(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float power,
           int jumps, float duration, Object* target = nullptr);

// Along a smooth curve through the current position and `points`, at an even speed.
Tween Path(Transform& transform, std::vector<Vector2> points, float duration, int resolution = 10);
Tween LocalPath(Transform& transform, std::vector<Vector2> points, float duration, int resolution = 10);

Sequence MakeSequence();

// Kill-by-target: every running tween made on that target (nested ones go with their sequence).
int Kill(const Transform& transform, bool complete = false);
int Kill(const Object& target, bool complete = false);
bool IsTweening(const Transform& transform);
bool IsTweening(const Object& target);

// Registers a tween made by hand with the running tween system.
Tween Start(std::shared_ptr<TweenCore> core, const void* targetKey, Object* liveness);

}  // namespace tween
}  // namespace tikkel
