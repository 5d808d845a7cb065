#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cassert>

namespace tikkel {

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->killed) return;
    assert(tween->loops >= 0 && "a tween that loops for ever cannot be placed in a sequence");
    assert(!tween->nested && "a tween can be placed in one sequence only");
    tween->nested = true;
    tween->speedBased = false;  // its length must be known now
    lastStart_ = at;
    Extend(at + tween->fullDuration());
    items_.push_back({at, std::move(tween), nullptr});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    Extend(at);
    items_.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::Apply(float position, int) {
    const double time = static_cast<double>(position) * duration;
    const bool forwards = time >= lastTime_;
    const double previous = lastTime_;
    lastTime_ = time;
    // Walk the items in the direction of travel, so overlapping tweens leave the latest value.
    const auto visit = [&](Item& item) {
        if (item.callback) {
            if (forwards && previous < item.at && item.at <= time) {
                auto callback = item.callback;
                callback();
            }
            return;
        }
        TweenCore& tween = *item.tween;
        const double local = time - item.at;
        if (tween.killed || (local < 0.0 && !tween.started())) return;
        if (forwards && tween.completed() && local >= tween.fullDuration())
            return;  // already left at its end
        tween.Goto(std::clamp(local, 0.0, tween.fullDuration()));
    };
    // Callbacks may add items; walk over indices of what was there.
    const size_t count = items_.size();
    if (forwards)
        for (size_t i = 0; i < count && !killed; ++i) visit(items_[i]);
    else
        for (size_t i = count; i-- > 0 && !killed;) visit(items_[i]);
}

void SequenceCore::OnLoopRestart() {
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween && items_[i].tween->started()) items_[i].tween->Rewind();
    lastTime_ = -1.0;
}

}  // namespace tikkel
