/*
 * Supplies the script steps that play input into the running game: timed presses of keys, pad
 * buttons and the stick, and a finger gesture. RegisterScriptSteps hands Automation one factory
 * per step name; each checks its JSON, returns null with an error when it's wrong, and otherwise
 * builds a step object. A step remembers its stage between calls to Tick and answers Running until
 * it has finished. The input goes through Input's Inject methods and SetStickOverride, so a step
 * fails when no Input exists.
 */
#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "engine/automation/StepMembers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

// Runs `begin` on its first frame and `end` once `seconds` of real time have passed (at least one
// frame later, so the game sees the input held).
class HeldInputStep : public ScriptStep {
public:
    HeldInputStep(double seconds, std::function<void(Input&)> begin, std::function<void(Input&)> end)
        : seconds_(seconds), begin_(std::move(begin)), end_(std::move(end)) {}

    StepStatus Tick(std::string& failure) override {
        Input* input = Input::TryGet();
        if (!input) {
            failure = "there is no input in this run";
            return StepStatus::Failed;
        }
        // A negative until_ marks a step that hasn't begun. It's set on the first tick, so the
        // time runs from there and not from when the step was built: 0.5 seconds begun at 10.0 end
        // on the first tick at 10.5 or later.
        if (until_ < 0) {
            until_ = Time::unscaledTime() + seconds_;
            begin_(*input);
            return StepStatus::Running;
        }
        // The small margin keeps a rounding error in the sum from costing an extra frame. With
        // zero seconds the second tick already passes, so begin and end still fall on separate
        // ticks.
        if (Time::unscaledTime() + 1e-7 < until_) return StepStatus::Running;
        end_(*input);
        return StepStatus::Done;
    }

private:
    double seconds_;
    double until_ = -1;
    std::function<void(Input&)> begin_, end_;
};

// A finger put down at `from`, moved every frame along the line to `to` over `seconds` of real time,
// held there for a frame and lifted: everything that reads pointers sees it as a player's finger.
class GestureStep : public ScriptStep {
public:
    GestureStep(Vector2 from, Vector2 to, double seconds) : from_(from), to_(to), seconds_(seconds) {}

    // Advances by at most one stage per tick. Even with zero seconds that takes four ticks: down
    // at from_, still pressed at to_, lifted, Done.
    StepStatus Tick(std::string& failure) override {
        Input* input = Input::TryGet();
        if (!input) {
            failure = "there is no input in this run";
            return StepStatus::Failed;
        }
        // Read afresh on each tick, so the fractions follow a surface that changes size during the
        // gesture.
        const Vector2 window = input->outputSize();
        const auto pixels = [&](Vector2 fraction) {
            return Vector2{fraction.x * window.x, fraction.y * window.y};
        };
        if (start_ < 0) {
            start_ = Time::unscaledTime();
            input->InjectPointer(Pointer::kScripted, pixels(from_), true);
            return StepStatus::Running;
        }
        // Done a frame after the lift, so whatever reads pointers after the script has seen it.
        if (lifted_) return StepStatus::Done;
        if (arrived_) {
            input->InjectPointer(Pointer::kScripted, pixels(to_), false);
            lifted_ = true;
            return StepStatus::Running;
        }
        // Zero seconds would divide by zero, so it counts as having arrived.
        const double t = seconds_ > 0 ? (Time::unscaledTime() - start_) / seconds_ : 1.0;
        arrived_ = t + 1e-7 >= 1.0;
        // Halfway from (0.2, 0.8) to (0.3, 0.6) is (0.25, 0.7), or (320, 504) on a 1280 by 720
        // surface. A late frame gives t above 1, and the min stops the finger at to_.
        input->InjectPointer(Pointer::kScripted,
                             pixels(Vector2::Lerp(from_, to_, static_cast<float>(std::min(1.0, t)))), true);
        return StepStatus::Running;
    }

private:
    Vector2 from_, to_;
    double seconds_;
    double start_ = -1;
    bool arrived_ = false;
    bool lifted_ = false;
};

}  // namespace

// GestureStep is local to this file, so code elsewhere gets a gesture through here; the "drag"
// step uses it too.
std::unique_ptr<ScriptStep> Input::MakeGestureStep(Vector2 from, Vector2 to, double seconds) {
    return std::make_unique<GestureStep>(from, to, seconds);
}

void Input::RegisterScriptSteps() {
    // {"key": "escape", "hold": 0.5}; {"key": "enter", "down": true} and later {"key": "enter", "up": true}
    Automation::RegisterStep(
        "key",
        [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            // The name is checked when the step is built, because InjectKey silently ignores an
            // unknown one.
            if (!step["key"].is_string() || ScancodeFor(step["key"].get<std::string>()) == 0) {
                error = "\"key\" needs a key name such as \"escape\", \"space\", \"left\" or a letter";
                return nullptr;
            }
            // Copied, because the lambdas run after this call has returned. With "down" and "up"
            // both true, "down" wins as it is tested first; either one returns before "hold" is
            // read, and its empty end callback leaves the key as it was set.
            const std::string key = step["key"].get<std::string>();
            // {"key": "enter", "down": true} ... {"key": "enter", "up": true}: held across other steps
            // (a screenshot in the middle of a hold).
            for (const bool down : {true, false})
                if (step.value(down ? "down" : "up", false))
                    return std::make_unique<HeldInputStep>(
                        0.0, [key, down](Input& in) { in.InjectKey(key, down); }, [](Input&) {});
            double hold = 0;
            if (!StepMembers::Seconds(step, "hold", 0.0, hold, error)) return nullptr;
            return std::make_unique<HeldInputStep>(
                hold, [key](Input& in) { in.InjectKey(key, true); },
                [key](Input& in) { in.InjectKey(key, false); });
        },
        {"hold", "down", "up"});
    // {"pad": "a", "hold": 0.1}: a gamepad button by its SDL name ("a", "b", "dpdown", "start", ...)
    Automation::RegisterStep(
        "pad",
        [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            // A value that isn't a string becomes the invalid button, so the check below covers
            // both wrong types and unknown names.
            const SDL_GameControllerButton button =
                step["pad"].is_string()
                    ? SDL_GameControllerGetButtonFromString(step["pad"].get<std::string>().c_str())
                    : SDL_CONTROLLER_BUTTON_INVALID;
            if (button == SDL_CONTROLLER_BUTTON_INVALID) {
                error = "\"pad\" needs a gamepad button name such as \"a\", \"b\", \"dpdown\" or \"start\"";
                return nullptr;
            }
            double hold = 0;
            if (!StepMembers::Seconds(step, "hold", 0.0, hold, error)) return nullptr;
            return std::make_unique<HeldInputStep>(
                hold, [button](Input& in) { in.InjectGamepadButton(button, true); },
                [button](Input& in) { in.InjectGamepadButton(button, false); });
        },
        {"hold"});
    // {"stick": [1, 0], "for": 2.0}
    Automation::RegisterStep(
        "stick",
        [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            const Json& axis = step["stick"];
            if (!axis.is_array() || axis.size() != 2 || !axis[0].is_number() || !axis[1].is_number()) {
                error = "\"stick\" needs [x, y]";
                return nullptr;
            }
            double seconds = 0;
            if (!StepMembers::Seconds(step, "for", 0.0, seconds, error)) return nullptr;
            // The value isn't limited here: stick() shortens [1, 1] to about (0.71, 0.71). The end
            // callback clears the override, which gives the stick back to keys and pads.
            const Vector2 value{axis[0].get<float>(), axis[1].get<float>()};
            return std::make_unique<HeldInputStep>(
                seconds, [value](Input& in) { in.SetStickOverride(value); },
                [](Input& in) { in.SetStickOverride(std::nullopt); });
        },
        {"for"});
    // {"drag": [[0.2, 0.8], [0.3, 0.6]], "for": 1.0}
    Automation::RegisterStep("drag",
                             [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
                                 const Json& line = step["drag"];
                                 // Equal points are accepted and give a press that stays in place
                                 // for the whole time.
                                 Vector2 from, to;
                                 if (!line.is_array() || line.size() != 2 ||
                                     !StepMembers::WindowPoint(line[0], from) ||
                                     !StepMembers::WindowPoint(line[1], to)) {
                                     error =
                                         "\"drag\" needs [[x0, y0], [x1, y1]] in fractions of the window (0 "
                                         "to 1, from the top-left)";
                                     return nullptr;
                                 }
                                 double seconds = 0;
                                 if (!StepMembers::Seconds(step, "for", 0.5, seconds, error)) return nullptr;
                                 return MakeGestureStep(from, to, seconds);
                             },
                             {"for"});
}

}  // namespace tikkel
