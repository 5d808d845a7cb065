#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace tikkel {
namespace {

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int AnimatorController::FindState(std::string_view stateName) const {
    return IndexOf(states, stateName);
}
int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexOf(parameters, parameterName);
}

int AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type,
                                     float defaultValue) {
    parameters.push_back({std::move(parameterName), type, defaultValue});
    return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddState(std::string stateName, int eventValue, float length) {
    states.push_back({std::move(stateName), eventValue, length});
    return static_cast<int>(states.size()) - 1;
}

AnimatorTransition& AnimatorController::AddTriggerTransition(int from, int to, std::string_view trigger) {
    int parameter = FindParameter(trigger);
    if (parameter < 0) parameter = AddParameter(std::string(trigger), AnimatorParameterType::Trigger);
    AnimatorTransition transition;
    transition.from = from;
    transition.to = to;
    transition.conditions.push_back({parameter, AnimatorCondition::Mode::If, 0.0f});
    // Any-state transitions are tested first, so keep them ahead of the per-state ones.
    const auto at = from == AnimatorTransition::kAnyState
                        ? std::find_if(transitions.begin(), transitions.end(),
                                       [](const AnimatorTransition& t) {
                                           return t.from != AnimatorTransition::kAnyState;
                                       })
                        : transitions.end();
    return *transitions.insert(at, std::move(transition));
}

}  // namespace tikkel
