#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace tikkel {

// Tweens a value read and written through a getter and a setter, from its value at start to an end.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    bool Startup() override {
        start_ = getter_();
        if (relative) end_ = TweenValue<T>::Add(start_, end_);
        if (speedBased) {
            const double speed = duration;
            duration = speed > 0.0 ? TweenValue<T>::Distance(start_, end_) / speed : 0.0;
        }
        return true;
    }
    void Apply(float position, int loopIndex) override {
        setter_(TweenValue<T>::Lerp(start_, end_, position + static_cast<float>(loopIndex)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

}  // namespace tikkel
