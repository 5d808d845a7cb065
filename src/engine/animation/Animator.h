#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace tikkel {

// The logical state machine of an object: parameters set by the game move it between the states of
// its controller, and every entry into a state is told to the object's AnimatorStateListener
// components (and to onStateEnter). A trigger stays set until a transition uses it, and only a
// transition changes the state. Evaluated once a frame by the AnimationSystem, after every Update.
class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> value);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Back to the default state with every parameter at its default; the default state is entered
    // (and told) at the next evaluation.
    void Rebind();
    // Runs the machine now for `deltaSeconds` (zero is allowed: it only takes due transitions).
    void Evaluate(float deltaSeconds);

    // The current state, or null before the first evaluation.
    const AnimatorState* currentState() const;
    bool IsInState(std::string_view stateName) const;
    // Passes of the current state's length played since it was entered.
    float normalizedTime() const;

    float speed = 1.0f;
    std::function<void(const AnimatorState&)> onStateEnter;

    void OnEnable() override;
    void OnDisable() override;

private:
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    bool Passes(const AnimatorTransition& transition) const;
    void Enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    float stateTime_ = 0.0f;
    bool pendingEntry_ = true;
};

}  // namespace tikkel
