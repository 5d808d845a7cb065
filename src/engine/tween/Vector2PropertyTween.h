#pragma once

#include <functional>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/tween/TweenCore.h"

namespace tikkel {

// Base of tweens that move a 2D value away from where it stood when they started (shake, punch, jump).
class Vector2PropertyTween : public TweenCore {
protected:
    Vector2PropertyTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter)
        : getter_(std::move(getter)), setter_(std::move(setter)) {}

    bool Startup() override {
        start_ = getter_();
        return true;
    }
    void Set(Vector2 value) const { setter_(value); }
    Vector2 start() const { return start_; }

private:
    std::function<Vector2()> getter_;
    std::function<void(Vector2)> setter_;
    Vector2 start_;
};

}  // namespace tikkel
