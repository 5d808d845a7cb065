/*
 * Holds the tweens and moves each live, unpaused one on by the frame's game or real time. Add
 * appends and OnAfterUpdate advances; that pass alone shrinks the list. The kill methods only mark
 * tweens, so a callback that kills or adds tweens during a pass can't shift the entries being
 * walked. The constructor registers the one current instance, which Get hands out.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace tikkel {
namespace {

// An endless tween stays live even when completed, because completion ends only those with loops
// >= 0. A nested one is not live here: its sequence drives it.
bool Live(const TweenCore& t) {
    return !t.killed && !t.nested && !(t.completed() && t.loops >= 0);
}

}  // namespace

TweenSystem::TweenSystem() {
    assert(!current_ && "one tween system per engine");
    current_ = this;
}

TweenSystem::~TweenSystem() {
    if (current_ == this) current_ = nullptr;
}

TweenSystem& TweenSystem::Get() {
    if (!current_) Engine::Get().AddSystem(std::make_unique<TweenSystem>());
    return *current_;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenSystem::OnAfterUpdate() {
    // Differences of the engine's double clocks, so a second of tweening ends on the 60th frame.
    const double gameDelta = clockKnown_ ? Time::time() - lastGameTime_ : Time::deltaTime();
    // The first pass has no earlier clock reading to subtract, so it takes the frame's own delta.
    const double realDelta = clockKnown_ ? Time::unscaledTime() - lastRealTime_ : Time::unscaledDeltaTime();
    lastGameTime_ = Time::time();
    lastRealTime_ = Time::unscaledTime();
    clockKnown_ = true;

    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];  // kept alive while its callbacks run
        if (!Live(*tween) || tween->paused) continue;
        tween->Advance(tween->unscaled ? realDelta : gameDelta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !Live(*t); });
}

int TweenSystem::Kill(const void* targetKey, bool complete) {
    // Tweens made without a target carry a null key, so a null must not match them.
    if (!targetKey) return 0;
    int killed = 0;
    // Completion callbacks may add tweens; only those present now are looked at.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        if (!Live(*tween) || tween->targetKey != targetKey) continue;
        // An endless tween only reaches the end of its current loop here and stays live, so Kill
        // has to follow.
        if (complete) tween->Complete();
        tween->Kill();
        ++killed;
    }
    return killed;
}

void TweenSystem::KillAll(bool complete) {
    // A copy, because completion callbacks may append to tweens_ during the walk; tweens they add
    // are not killed.
    const auto all = tweens_;
    for (const auto& tween : all) {
        if (!Live(*tween)) continue;
        if (complete) tween->Complete();
        tween->Kill();
    }
}

bool TweenSystem::IsTweening(const void* targetKey) const {
    return targetKey && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
               return Live(*t) && t->targetKey == targetKey && !t->paused;
           });
}

size_t TweenSystem::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return Live(*t); }));
}

}  // namespace tikkel
