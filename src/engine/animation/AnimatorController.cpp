/*
 * Builds a controller's tables and shares loaded ones. States, parameters and transitions refer to
 * each other by index into plain vectors, so the Add methods only append and return the new
 * position. Load sends a file's text through FromJson and keeps the outcome in a map that lasts
 * for the whole program.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/animation/IndexByName.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetPath) {
    // std::less<> lets find compare the string_view with the keys directly, without building a
    // std::string for every lookup.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
    if (const auto it = loaded.find(assetPath); it != loaded.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (const auto text = FileSystem::ReadAsset(assetPath)) {
        std::vector<std::string> errors;
        controller = FromJson(*text, assetPath, errors);
        for (const std::string& e : errors) Log::Error("Animator " + e);
    } else {
        Log::Error("Animator " + std::string(assetPath) + ": file not found");
    }
    // A null result is stored too, so a path that failed is neither read nor logged again, even if
    // the file appears later.
    loaded.emplace(std::string(assetPath), controller);
    return controller;
}

// An unknown name gives -1, which is also the value of kAnyState, so check the result before using
// it as a transition's from.
int AnimatorController::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}
int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexByName(parameters, parameterName);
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
    // With [any, any, idle] an any-state transition goes in at index 2, after its own kind, and a
    // per-state one at the end. The returned reference holds only until transitions next changes.
    return *transitions.insert(at, std::move(transition));
}

}  // namespace tikkel
