/*
 * Passes settings and controls from a handle to its core, which it holds weakly. Lock is the gate:
 * it yields null once the core is gone or killed, and then setters and controls do nothing while
 * queries answer false or 0. A finished core still passes, so Restart and Goto can bring it back
 * while something owns it.
 */
#include "engine/tween/Tween.h"

namespace tikkel {

std::shared_ptr<TweenCore> Tween::Lock() const {
    auto core = core_.lock();
    return core && !core->killed ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Lock()) {
        // Any negative count becomes -1; 0 still plays once, as the core counts at least one loop.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = Lock()) c->delay = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto c = Lock()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // Startup is where the flag counts, and it runs once, so a started tween is left alone.
    if (auto c = Lock(); c && !c->started()) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = Lock(); c && !c->started()) c->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const void* key, Object* liveness) {
    if (auto c = Lock()) {
        c->targetKey = key;
        // Without `liveness`, an object set earlier stays in force.
        if (liveness) {
            c->liveness = liveness;
            c->hasTarget = true;
        }
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = Lock()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Lock()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = Lock()) c->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    auto c = Lock();
    return c && !(c->completed() && c->loops >= 0);
}

bool Tween::IsPlaying() const {
    auto c = Lock();
    return IsActive() && !c->paused;
}

void Tween::Pause() {
    if (auto c = Lock()) c->paused = true;
}

void Tween::Play() {
    if (auto c = Lock()) c->paused = false;
}

void Tween::Restart() {
    if (auto c = Lock()) {
        // Rewind also clears the finished state, so a completed tween can play again.
        c->Rewind();
        c->paused = false;
    }
}

Tween& Tween::Goto(float seconds) {
    if (auto c = Lock()) c->Goto(seconds);
    return *this;
}

void Tween::Complete() {
    if (auto c = Lock()) c->Complete();
}

void Tween::Kill(bool complete) {
    if (auto c = Lock()) {
        // Completing first lets the step and completion callbacks run before Kill clears them. An
        // endless tween goes just short of its current loop's end instead, without OnComplete.
        if (complete) c->Complete();
        c->Kill();
    }
}

double Tween::Elapsed() const {
    auto c = Lock();
    return c ? c->elapsed() : 0.0;
}

double Tween::Duration() const {
    auto c = Lock();
    // A delay of 1 and 3 loops of 2 seconds give 7; endless loops give infinity.
    return c ? c->fullDuration() : 0.0;
}

}  // namespace tikkel
