#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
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
        if (until_ < 0) {
            until_ = Time::unscaledTime() + seconds_;
            begin_(*input);
            return StepStatus::Running;
        }
        if (Time::unscaledTime() + 1e-7 < until_) return StepStatus::Running;
        end_(*input);
        return StepStatus::Done;
    }

private:
    double seconds_;
    double until_ = -1;
    std::function<void(Input&)> begin_, end_;
};

double SecondsOf(const Json& step, const char* field, double fallback) {
    return step.contains(field) && step[field].is_number() ? std::max(0.0, step[field].get<double>())
                                                           : fallback;
}

}  // namespace

void Input::RegisterScriptSteps() {
    // {"key": "escape", "hold": 0.5}
    Automation::RegisterStep(
        "key",
        [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            if (!step["key"].is_string() || ScancodeFor(step["key"].get<std::string>()) == 0) {
                error = "\"key\" needs a key name such as \"escape\", \"space\", \"left\" or a letter";
                return nullptr;
            }
            const std::string key = step["key"].get<std::string>();
            return std::make_unique<HeldInputStep>(
                SecondsOf(step, "hold", 0.0), [key](Input& in) { in.InjectKey(key, true); },
                [key](Input& in) { in.InjectKey(key, false); });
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
            const Vector2 value{axis[0].get<float>(), axis[1].get<float>()};
            return std::make_unique<HeldInputStep>(
                SecondsOf(step, "for", 0.0), [value](Input& in) { in.SetStickOverride(value); },
                [](Input& in) { in.SetStickOverride(std::nullopt); });
        },
        {"for"});
}

}  // namespace tikkel
