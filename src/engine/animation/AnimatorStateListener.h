#pragma once

#include "engine/animation/AnimatorController.h"

namespace tikkel {

// Implemented by a component that wants to hear when the Animator on its object enters a state.
class AnimatorStateListener {
public:
    virtual ~AnimatorStateListener() = default;
    virtual void OnAnimatorStateEnter(const AnimatorState& state) = 0;
};

}  // namespace tikkel
