#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace tikkel {

enum class LoopType {
    Restart,      // every loop runs start → end again
    Yoyo,         // odd loops run back end → start along the same curve
    Incremental,  // every loop carries on from where the previous one ended
};

// The timeline of one tween or sequence: delay, loops, ease, clock and callbacks. Subclasses say how a
// point of the timeline is applied to their target. Time is absolute (Goto), so a sequence can place
// its children anywhere, forwards or backwards.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Moves the tween to `time` seconds since it was made (its delay included) and applies it there.
    void Goto(double time);
    void Advance(double seconds) { Goto(elapsed_ + seconds); }
    // Delay plus every loop; infinite for endless loops. A speed-based length is known once started.
    double fullDuration() const;
    bool TargetAlive() const { return !hasTarget || static_cast<bool>(liveness); }
    double elapsed() const { return elapsed_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    // Back to the beginning (start values already taken are kept), ready to play again.
    void Rewind();
    // Jumps to the end of the last loop (an endless tween to the end of its current loop).
    void Complete();
    // Stops for good; only OnKill is told.
    void Kill();

    double delay = 0.0;
    double duration = 0.0;  // of one loop; holds the speed until start for a speed-based tween
    int loops = 1;          // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool speedBased = false;
    bool relative = false;  // end value is an offset from the start value
    bool paused = false;
    bool killed = false;
    bool nested = false;  // owned and driven by a sequence
    bool hasTarget = false;
    Ref<Object> liveness;             // once this is destroyed the tween stops without touching anything
    const void* targetKey = nullptr;  // what kill-by-target compares with
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    // Takes start values on the first frame past the delay; false when there is nothing to tween.
    virtual bool Startup() { return true; }
    // Applies eased progress `position` (0..1; back and elastic overshoot) of loop `loopIndex`.
    virtual void Apply(float position, int loopIndex) = 0;
    // A sequence re-arms its children when a new loop begins.
    virtual void OnLoopRestart() {}

private:
    void ApplyLoop(int loop, double inLoop);
    static void Fire(const std::function<void()>& callback);

    double elapsed_ = 0.0;
    int appliedLoop_ = 0;
    bool started_ = false;
    bool completed_ = false;
};

}  // namespace tikkel
