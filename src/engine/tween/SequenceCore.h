#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace tikkel {

// Tweens and callbacks placed on one timeline; the sequence drives them, they never tick alone.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Places a tween (or another sequence) at `at` seconds; the sequence grows to hold it.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    // Makes the timeline at least this long (an interval at its end).
    void Extend(double length) { duration = std::max(duration, length); }
    // Start of the last tween placed, where a joined tween begins.
    double lastStart() const { return lastStart_; }

protected:
    void Apply(float position, int loopIndex) override;
    void OnLoopRestart() override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double lastTime_ = -1.0;  // timeline position last applied; callbacks fire when it passes them
};

}  // namespace tikkel
