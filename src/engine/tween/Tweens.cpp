/*
 * Builds the ready-made tweens. Each function wraps a property in a getter and a setter, hands
 * them to a core (value, shake, punch, jump or path), and passes that core through Start, which
 * labels it with a kill key and a liveness handle and adds it to the tween system. Nothing is read
 * from the target here; the core takes its start value later, on its first frame past the delay.
 * The kill and query functions at the end must build their keys exactly as the makers do, or they
 * find nothing.
 */
#include "engine/tween/Tweens.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace tikkel::tween {
namespace {

// Keys are compared as bare addresses. A class with several bases can have a different address for
// each base, so the pointer is taken as an Object first and only then turned into the key; making
// and killing then agree on one address.
const void* KeyOf(const Object* target) {
    return target;
}

template <class T>
Tween Value(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, const void* key,
            Object* liveness) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
    // Seconds for one loop, or the speed for a speed-based tween, which its Startup turns into
    // seconds. With a speed of 2 and a distance of 6 the loop lasts 3 seconds.
    core->duration = duration;
    return Start(std::move(core), key, liveness);
}

// A transform lives as long as its object; the handle on the object is what is checked.
template <class T>
Tween OnTransform(Transform& t, std::function<T()> getter, std::function<void(T)> setter, T end,
                  float duration) {
    // The key is the transform's own address, the same one the Transform overloads of Kill and
    // IsTweening pass.
    return Value<T>(std::move(getter), std::move(setter), end, duration, &t, &t.gameObject());
}

// Everything after the duration goes unchanged to the constructor of Core. The duration is set
// afterwards because it is a field of the base class.
template <class Core, class... Args>
Tween Make(const void* key, Object* liveness, float duration, Args&&... args) {
    auto core = std::make_shared<Core>(std::forward<Args>(args)...);
    core->duration = duration;
    return Start(std::move(core), key, liveness);
}

// The closures in these helpers hold the transform by reference and do not keep it alive, so a
// tween using them needs the owner's liveness handle to stop it in time.
std::function<Vector2()> PositionGetter(Transform& t) {
    return [&t] { return t.position(); };
}
std::function<void(Vector2)> PositionSetter(Transform& t) {
    return [&t](Vector2 v) { t.SetPosition(v); };
}
std::function<Vector2()> LocalPositionGetter(Transform& t) {
    return [&t] { return t.localPosition(); };
}
std::function<void(Vector2)> LocalPositionSetter(Transform& t) {
    return [&t](Vector2 v) { t.SetLocalPosition(v); };
}

}  // namespace

Tween Start(std::shared_ptr<TweenCore> core, const void* targetKey, Object* liveness) {
    core->targetKey = targetKey;
    // Without a liveness object hasTarget stays false and TargetAlive is always true, so whatever
    // the setter touches must outlive the tween.
    if (liveness) {
        core->liveness = liveness;
        core->hasTarget = true;
    }
    // Made before the next line moves core away.
    Tween handle(core);
    TweenSystem::Get().Add(std::move(core));
    return handle;
}

// With no target the key is null. Kill by target then never matches the tween, and the caller has
// to keep alive what the getter and setter refer to.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
         Object* target) {
    return Value<float>(std::move(getter), std::move(setter), end, duration, KeyOf(target), target);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
         Object* target) {
    return Value<Vector2>(std::move(getter), std::move(setter), end, duration, KeyOf(target), target);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
         Object* target) {
    return Value<Color>(std::move(getter), std::move(setter), end, duration, KeyOf(target), target);
}

// A second Move on the same transform does not replace the first. Both write every frame and the
// one added later has the last word, so kill the old one first when changing course.
Tween Move(Transform& t, Vector2 end, float duration) {
    return OnTransform<Vector2>(t, PositionGetter(t), PositionSetter(t), end, duration);
}
Tween MoveX(Transform& t, float end, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.position().x; },
        [&t](float x) {
            // The other axis is read afresh at each write, so a MoveX and a MoveY can run together
            // without undoing each other. The other single-axis tweens work the same way.
            t.SetPosition({x, t.position().y});
        },
        end, duration);
}
Tween MoveY(Transform& t, float end, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.position().y; },
        [&t](float y) {
            t.SetPosition({t.position().x, y});
        },
        end, duration);
}
Tween LocalMove(Transform& t, Vector2 end, float duration) {
    return OnTransform<Vector2>(t, LocalPositionGetter(t), LocalPositionSetter(t), end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localPosition().x; },
        [&t](float x) {
            t.SetLocalPosition({x, t.localPosition().y});
        },
        end, duration);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localPosition().y; },
        [&t](float y) {
            t.SetLocalPosition({t.localPosition().x, y});
        },
        end, duration);
}
Tween Scale(Transform& t, Vector2 end, float duration) {
    return OnTransform<Vector2>(
        t, [&t] { return t.localScale(); }, [&t](Vector2 s) { t.SetLocalScale(s); }, end, duration);
}
// Both axes end at the same value, so proportions are not kept: from (1, 2) to 3 gives (3, 3).
Tween Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector2{end, end}, duration);
}
Tween ScaleX(Transform& t, float end, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localScale().x; },
        [&t](float x) {
            t.SetLocalScale({x, t.localScale().y});
        },
        end, duration);
}
Tween ScaleY(Transform& t, float end, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localScale().y; },
        [&t](float y) {
            t.SetLocalScale({t.localScale().x, y});
        },
        end, duration);
}
// Angles are blended as plain numbers, not along the shorter way round. From a reading of 350 to
// an end of 10 it turns back through 340 degrees; an end of 370 turns 20 degrees forward.
Tween Rotate(Transform& t, float endDegrees, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.rotation(); }, [&t](float r) { t.SetRotation(r); }, endDegrees, duration);
}
Tween LocalRotate(Transform& t, float endDegrees, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localRotation(); }, [&t](float r) { t.SetLocalRotation(r); }, endDegrees,
        duration);
}

Tween Fade(IFadeTarget& target, float endAlpha, float duration) {
    // Casts across from the interface to the Object side of the same instance. It gives null when
    // the target is no Object; the interface's address is then the key, there is no liveness
    // check, and the caller must keep the target alive.
    Object* owner = dynamic_cast<Object*>(&target);
    return Value<float>([&target] { return target.alpha(); }, [&target](float a) { target.SetAlpha(a); },
                        endAlpha, duration, owner ? KeyOf(owner) : &target, owner);
}
// Blends all four channels, alpha included, so a Fade running on the same target competes for the
// alpha. To leave the alpha as it is, give `end` the current one.
Tween Tint(IColorTarget& target, Color end, float duration) {
    Object* owner = dynamic_cast<Object*>(&target);
    return Value<Color>([&target] { return target.color(); }, [&target](Color c) { target.SetColor(c); }, end,
                        duration, owner ? KeyOf(owner) : &target, owner);
}

// Works on the local position, so a parent that moves meanwhile still carries the object along.
Tween ShakePosition(Transform& t, float duration, Vector2 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Make<ShakeTween>(&t, &t.gameObject(), duration, LocalPositionGetter(t), LocalPositionSetter(t),
                            strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float duration, Vector2 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return Make<ShakeTween>(
        &t, &t.gameObject(), duration, [&t] { return t.localScale(); },
        [&t](Vector2 s) { t.SetLocalScale(s); }, strength, vibrato, randomness, fadeOut);
}
Tween Shake(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
            Vector2 strength, int vibrato, float randomness, bool fadeOut, Object* target) {
    return Make<ShakeTween>(KeyOf(target), target, duration, std::move(getter), std::move(setter), strength,
                            vibrato, randomness, fadeOut);
}

Tween PunchPosition(Transform& t, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Make<PunchTween>(&t, &t.gameObject(), duration, LocalPositionGetter(t), LocalPositionSetter(t),
                            punch, vibrato, elasticity);
}
Tween PunchScale(Transform& t, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Make<PunchTween>(
        &t, &t.gameObject(), duration, [&t] { return t.localScale(); },
        [&t](Vector2 s) { t.SetLocalScale(s); }, punch, vibrato, elasticity);
}
// The punch core works on 2D values, so the angle travels in x while y stays zero at both ends and
// is dropped by the setter.
Tween PunchRotation(Transform& t, float punchDegrees, float duration, int vibrato, float elasticity) {
    return Make<PunchTween>(
        &t, &t.gameObject(), duration,
        [&t] {
            return Vector2{t.localRotation(), 0.0f};
        },
        [&t](Vector2 r) { t.SetLocalRotation(r.x); }, Vector2{punchDegrees, 0.0f}, vibrato, elasticity);
}
Tween Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
            float duration, int vibrato, float elasticity, Object* target) {
    return Make<PunchTween>(KeyOf(target), target, duration, std::move(getter), std::move(setter), punch,
                            vibrato, elasticity);
}

// Works in world space: `end` is a world position, and a parent moving meanwhile does not carry
// the hop along.
Tween Jump(Transform& t, Vector2 end, float power, int jumps, float duration) {
    return Make<JumpTween>(&t, &t.gameObject(), duration, PositionGetter(t), PositionSetter(t), end, power,
                           jumps);
}
Tween LocalJump(Transform& t, Vector2 end, float power, int jumps, float duration) {
    return Make<JumpTween>(&t, &t.gameObject(), duration, LocalPositionGetter(t), LocalPositionSetter(t), end,
                           power, jumps);
}
Tween Jump(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float power,
           int jumps, float duration, Object* target) {
    return Make<JumpTween>(KeyOf(target), target, duration, std::move(getter), std::move(setter), end, power,
                           jumps);
}

// The list is taken by value and moved into the core, so the caller's points may change or go away
// afterwards.
Tween Path(Transform& t, std::vector<Vector2> points, float duration, int resolution) {
    return Make<PathTween>(&t, &t.gameObject(), duration, PositionGetter(t), PositionSetter(t),
                           std::move(points), resolution);
}
Tween LocalPath(Transform& t, std::vector<Vector2> points, float duration, int resolution) {
    return Make<PathTween>(&t, &t.gameObject(), duration, LocalPositionGetter(t), LocalPositionSetter(t),
                           std::move(points), resolution);
}

// Adds the core directly, because Start would return a plain Tween handle. The sequence has
// neither key nor liveness object, so kill-by-target passes it over; its children carry their own.
Sequence MakeSequence() {
    auto core = std::make_shared<SequenceCore>();
    Sequence handle(core);
    TweenSystem::Get().Add(std::move(core));
    return handle;
}

// Returns how many tweens were killed. Going through Get, this adds the tween system to the engine
// if it has none yet.
int Kill(const Transform& t, bool complete) {
    return TweenSystem::Get().Kill(&t, complete);
}
int Kill(const Object& target, bool complete) {
    return TweenSystem::Get().Kill(KeyOf(&target), complete);
}
// Paused tweens do not count, so false does not mean that Kill would find nothing.
bool IsTweening(const Transform& t) {
    return TweenSystem::Get().IsTweening(&t);
}
bool IsTweening(const Object& target) {
    return TweenSystem::Get().IsTweening(KeyOf(&target));
}

}  // namespace tikkel::tween
