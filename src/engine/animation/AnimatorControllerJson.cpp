/*
 * Turns a controller's JSON text into an AnimatorController, checking names and references on the
 * way. Parameters and states are read before transitions, because a transition names them and is
 * stored with their indices. Problems are collected through Reader rather than stopping at the
 * first, so one run can report several. The controller is handed out only if this call added no
 * error.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"

namespace tikkel {
namespace {

using nlohmann::json;

// Returns a reference either into the object or to the passed fallback, so a missing list loops
// zero times and nothing is copied. Both must outlive the loop, which is why the empty array is a
// namespace constant.
const json& Member(const json& object, const char* key, const json& empty) {
    const auto it = object.find(key);
    return it == object.end() ? empty : *it;
}
const json kNoArray = json::array();

struct Reader {
    std::string_view source;
    std::vector<std::string>& errors;
    void Fail(const std::string& item, const std::string& problem) {
        errors.push_back(std::string(source) + ": " + item + ": " + problem);
    }
};

// On an unknown word the output is left untouched, so the caller's initial value stays in place
// while reading goes on.
bool ParseType(const std::string& text, AnimatorParameterType& type) {
    static const std::pair<const char*, AnimatorParameterType> kTypes[] = {
        {"trigger", AnimatorParameterType::Trigger},
        {"bool", AnimatorParameterType::Bool},
        {"float", AnimatorParameterType::Float},
        {"int", AnimatorParameterType::Int}};
    for (const auto& [name, value] : kTypes)
        if (text == name) return type = value, true;
    return false;
}

bool ParseMode(const std::string& text, AnimatorCondition::Mode& mode) {
    using Mode = AnimatorCondition::Mode;
    static const std::pair<const char*, Mode> kModes[] = {
        {"if", Mode::If},     {"ifNot", Mode::IfNot},   {"greater", Mode::Greater},
        {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};
    for (const auto& [name, value] : kModes)
        if (text == name) return mode = value, true;
    return false;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view source,
                                                                 std::vector<std::string>& errors) {
    Reader r{source, errors};
    // The caller's list may already hold entries, so success is judged by growth and not by the
    // list being empty.
    const size_t errorsBefore = errors.size();
    // The false argument turns off exceptions: bad syntax comes back as a discarded value, which
    // the next test catches.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.Fail("file", "not a JSON object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    // Reading a value of the wrong type throws, such as a string given for "length". That ends the
    // reading at once, so later items go unchecked.
    try {
        controller->name = root.value("name", std::string());
        for (const json& p : Member(root, "parameters", kNoArray)) {
            const std::string name = p.value("name", std::string());
            AnimatorParameterType type{};
            if (name.empty()) r.Fail("parameter", "has no name");
            if (!ParseType(p.value("type", std::string("trigger")), type))
                r.Fail("parameter " + name, "unknown type");
            // Must run before AddParameter, or the name would always find itself.
            if (controller->FindParameter(name) >= 0) r.Fail("parameter " + name, "defined twice");
            controller->AddParameter(name, type, p.value("default", 0.0f));
        }
        for (const json& s : Member(root, "states", kNoArray)) {
            const std::string name = s.value("name", std::string());
            if (name.empty()) r.Fail("state", "has no name");
            if (controller->FindState(name) >= 0) r.Fail("state " + name, "defined twice");
            const float length = s.value("length", 1.0f);
            if (length <= 0.0f) r.Fail("state " + name, "length must be positive");
            controller->AddState(name, s.value("event", -1), length);
        }
        if (controller->states.empty()) r.Fail("states", "no states");
        // Without this key defaultState stays 0, the first state listed.
        if (root.contains("default")) {
            const std::string name = root.value("default", std::string());
            controller->defaultState = controller->FindState(name);
            if (controller->defaultState < 0) r.Fail("default", "unknown state \"" + name + "\"");
        }
        int index = 0;
        for (const json& t : Member(root, "transitions", kNoArray)) {
            // Numbered in file order from 0, before the any-state transitions are moved forward,
            // so "transition 2" is the third one in the file.
            const std::string item = "transition " + std::to_string(index++);
            AnimatorTransition transition;
            const std::string from = t.value("from", std::string("any"));
            const std::string to = t.value("to", std::string());
            transition.from = from == "any" ? AnimatorTransition::kAnyState : controller->FindState(from);
            // A failed lookup yields -1, the same as kAnyState, so the text itself is compared to
            // tell a misspelt state from a real "any". "any" is therefore reserved: a state of
            // that name can't be chosen as a source here.
            if (from != "any" && transition.from < 0) r.Fail(item, "unknown state \"" + from + "\"");
            transition.to = controller->FindState(to);
            if (transition.to < 0) r.Fail(item, "unknown state \"" + to + "\"");
            // The key's presence alone switches the exit time on, even when its value equals the
            // default 1.0.
            transition.hasExitTime = t.contains("exitTime");
            transition.exitTime = t.value("exitTime", 1.0f);
            transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
            for (const json& c : Member(t, "conditions", kNoArray)) {
                AnimatorCondition condition;
                const std::string parameter = c.value("parameter", std::string());
                condition.parameter = controller->FindParameter(parameter);
                if (condition.parameter < 0) r.Fail(item, "unknown parameter \"" + parameter + "\"");
                if (!ParseMode(c.value("mode", std::string("if")), condition.mode))
                    r.Fail(item, "unknown condition mode");
                condition.threshold = c.value("threshold", 0.0f);
                transition.conditions.push_back(condition);
            }
            // With neither, nothing would hold the transition back, so it is refused.
            if (transition.conditions.empty() && !transition.hasExitTime)
                r.Fail(item, "needs a condition or an exit time");
            controller->transitions.push_back(std::move(transition));
        }
    } catch (const json::exception& e) {
        r.Fail("file", std::string("malformed: ") + e.what());
    }
    // Brings the list into the order the controller promises, any-state first. It has to be
    // stable, since the order within each group decides which transition is tested first: [idle,
    // any A, walk, any B] becomes [any A, any B, idle, walk].
    std::stable_partition(
        controller->transitions.begin(), controller->transitions.end(),
        [](const AnimatorTransition& t) { return t.from == AnimatorTransition::kAnyState; });
    if (errors.size() != errorsBefore) return nullptr;
    return controller;
}

}  // namespace tikkel
