#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tikkel {
namespace {
// Frame times are sums of 1/60 s; a tween that is this close to its end has reached it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

double TweenCore::fullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * std::max(loops, 1);
}

void TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy, so the callback may kill or reconfigure this tween while it runs.
    auto copy = callback;
    copy();
}

void TweenCore::Rewind() {
    if (started_) ApplyLoop(0, 0.0);
    elapsed_ = 0.0;
    appliedLoop_ = 0;
    completed_ = false;
}

void TweenCore::Complete() {
    if (!started_) Goto(delay);
    if (killed) return;
    if (loops >= 0) {
        Goto(fullDuration());
    } else if (duration > 0.0) {
        const double local = elapsed_ - delay;
        Goto(delay + (std::floor(local / duration) + 1.0) * duration - kTimeEpsilon * 0.5);
    }
}

void TweenCore::Kill() {
    if (killed) return;
    killed = true;
    auto kill = std::move(onKill);
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    Fire(kill);
}

void TweenCore::ApplyLoop(int loop, double inLoop) {
    const double t = duration > 0.0 ? inLoop / duration : 1.0;
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float progress = static_cast<float>(backwards ? 1.0 - t : t);
    Apply(Evaluate(ease, progress), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::Goto(double time) {
    if (killed) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    elapsed_ = std::max(0.0, time);
    if (elapsed_ + kTimeEpsilon < delay) {
        if (started_) ApplyLoop(0, 0.0);  // a sequence rewinding past this tween's start
        completed_ = false;
        return;
    }
    if (!started_) {
        if (!Startup()) {
            Kill();
            return;
        }
        started_ = true;
        Fire(onStart);
        if (killed) return;
    }
    const double local = elapsed_ - delay;
    const int loopCount = std::max(loops, 1);
    const bool done = loops >= 0 && local + kTimeEpsilon >= duration * loopCount;
    int loop = loopCount - 1;
    double inLoop = duration;
    if (!done && duration > 0.0) {
        loop = static_cast<int>(std::floor(local / duration));
        inLoop = local - loop * duration;
    }
    if (loop > appliedLoop_) {
        // Finish the loop that was running, so nothing placed near its end is skipped.
        ApplyLoop(appliedLoop_, duration);
        Fire(onStepComplete);
        if (killed) return;
        if (loopType == LoopType::Restart) OnLoopRestart();
    }
    appliedLoop_ = loop;
    ApplyLoop(loop, inLoop);
    Fire(onUpdate);
    if (killed) return;
    if (!done) {
        completed_ = false;
        return;
    }
    if (completed_) return;
    completed_ = true;
    Fire(onStepComplete);
    if (!killed) Fire(onComplete);
}

}  // namespace tikkel
