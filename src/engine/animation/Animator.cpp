/*
 * Runs a state machine described by a shared controller. Parameters of every type are kept as
 * floats in values_, at the same index as in the controller, and conditions test those floats.
 * Setters only store values; Evaluate, called by AnimationSystem, advances the state's time and
 * takes at most one transition. Entering a state tells onStateEnter first and then the listeners
 * on the object.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/system/Log.h"

namespace tikkel {

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller_ = std::move(value);
    Rebind();
}

void Animator::Rebind() {
    values_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    // Entry is put off until the next Evaluate, so until then there is no current state and no
    // listener is told.
    state_ = -1;
    stateTime_ = 0.0f;
    pendingEntry_ = true;
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    // A wrong type is treated like an unknown name: setters then change nothing, and getters
    // return zero or false.
    if (i < 0 || controller_->parameters[i].type != type) {
        Log::Warning("Animator on " + gameObject().name() + ": no parameter \"" + std::string(name) +
                     "\" of that type");
        return -1;
    }
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger stays set across frames until a transition that tests it is taken, or ResetTrigger
    // or Rebind clears it.
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i] != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, AnimatorParameterType::Int); i >= 0)
        values_[i] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(std::lround(values_[i])) : 0;
}

const AnimatorState* Animator::currentState() const {
    return controller_ && state_ >= 0 ? &controller_->states[state_] : nullptr;
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* s = currentState();
    return s && s->name == stateName;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = currentState();
    return s ? stateTime_ / s->length : 0.0f;
}

bool Animator::Passes(const AnimatorTransition& transition) const {
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target on every Evaluate.
    if (transition.from == AnimatorTransition::kAnyState && transition.to == state_ &&
        !transition.canTransitionToSelf)
        return false;
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
    using Mode = AnimatorCondition::Mode;
    // All conditions must hold; a transition with none passes as soon as its exit time, if it has
    // one, is reached.
    for (const AnimatorCondition& c : transition.conditions) {
        const float v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v != 0.0f;
                break;
            case Mode::IfNot:
                ok = v == 0.0f;
                break;
            case Mode::Greater:
                ok = v > c.threshold;
                break;
            case Mode::Less:
                ok = v < c.threshold;
                break;
            case Mode::Equals:
                ok = v == c.threshold;
                break;
            case Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0.0f;
    // Copied: a listener may rebind or swap the controller.
    const auto keep = controller_;
    const AnimatorState entered = keep->states[state];
    if (onStateEnter) onStateEnter(entered);
    for (AnimatorStateListener* listener : gameObject().GetComponents<AnimatorStateListener>())
        listener->OnAnimatorStateEnter(entered);
}

void Animator::Evaluate(float deltaSeconds) {
    if (!controller_ || controller_->states.empty()) return;
    if (pendingEntry_) {
        pendingEntry_ = false;
        // The first evaluation spends no time: the default state is entered at 0 and may be left
        // in the same call.
        Enter(controller_->defaultState);
    } else {
        stateTime_ += deltaSeconds * speed;
    }
    // Transitions are tried in the controller's order, and the first that passes wins.
    for (const AnimatorTransition& transition : controller_->transitions) {
        if (transition.from != AnimatorTransition::kAnyState && transition.from != state_) continue;
        if (!Passes(transition)) continue;
        // Only the triggers this transition tests are used up, and before Enter, so one that a
        // listener sets on entry is kept.
        for (const AnimatorCondition& c : transition.conditions)
            if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
                values_[c.parameter] = 0.0f;
        Enter(transition.to);
        // A listener may have replaced the controller whose transitions this loop walks, so it
        // must end here.
        return;
    }
}

void Animator::OnEnable() {
    AnimationSystem::Get().Add(*this);
}
void Animator::OnDisable() {
    // Unlike Get, TryGet does not create a system just to remove this animator from it.
    if (AnimationSystem* system = AnimationSystem::TryGet()) system->Remove(*this);
}

}  // namespace tikkel
