/*
 * Turns a JSON array into step objects and ticks them in order at the start of each frame. The
 * whole script is built and checked before a step runs, so a mistake in the last step is reported
 * without running the first. RegisterBuiltInSteps has to come before parsing, because kinds and
 * conditions are looked up in Automation at that point. At run time a failed step ends the script
 * and passes its exit status to the engine.
 */
#include "engine/automation/ScriptRunner.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Format.h"
#include "engine/system/JsonText.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

// Every step kind is the first member of its object that names a registered step.
const ScriptStepFactory* FactoryFor(const Json& step, std::string& kind) {
    // ordered_json keeps members as written, so the first match follows the order in the script's
    // text.
    for (auto it = step.begin(); it != step.end(); ++it)
        if (const ScriptStepFactory* factory = Automation::FindStep(it.key())) {
            kind = it.key();
            return factory;
        }
    return nullptr;
}

class WaitStep : public ScriptStep {
public:
    explicit WaitStep(double seconds) : seconds_(seconds) {}
    StepStatus Tick(std::string&) override {
        // The wait counts from the first tick, not from parsing; -1 marks a step not yet ticked.
        // Unscaled time lets it end even when the game's time scale is 0.
        if (end_ < 0) end_ = Time::unscaledTime() + seconds_;
        // The small tolerance absorbs rounding in the clock, which could otherwise cost one more
        // frame. A wait of 0 is done on its first tick.
        return Time::unscaledTime() + 1e-7 >= end_ ? StepStatus::Done : StepStatus::Running;
    }

private:
    double seconds_;
    double end_ = -1;
};

class UntilStep : public ScriptStep {
public:
    UntilStep(Json conditions, double timeout) : conditions_(std::move(conditions)), timeout_(timeout) {}
    StepStatus Tick(std::string& failure) override {
        if (end_ < 0) end_ = Time::unscaledTime() + timeout_;
        bool met = true;
        // All conditions must hold in the same tick; the loop stops at the first that does not.
        for (auto it = conditions_.begin(); it != conditions_.end() && met; ++it) {
            const UntilCondition* condition = Automation::FindCondition(it.key());
            met = condition && (*condition)(it.value());
        }
        // Tested before the deadline, so a condition that comes true on the last tick still
        // counts, and a timeout of 0 gives exactly one check.
        if (met) return StepStatus::Done;
        if (Time::unscaledTime() + 1e-7 < end_) return StepStatus::Running;
        failure = Format("condition not met within {0} s", timeout_);
        return StepStatus::Failed;
    }
    int failureExitCode() const override { return 3; }

private:
    Json conditions_;
    double timeout_;
    double end_ = -1;
};

class DumpStep : public ScriptStep {
public:
    explicit DumpStep(std::string path) : path_(std::move(path)) {}
    StepStatus Tick(std::string& failure) override {
        // Steps tick before the frame runs, so the dump shows the state this frame starts from.
        if (StateDump::Write(path_)) return StepStatus::Done;
        failure = "cannot write " + path_;
        return StepStatus::Failed;
    }

private:
    std::string path_;
};

class QuitStep : public ScriptStep {
public:
    StepStatus Tick(std::string&) override {
        Engine::Get().Quit(0);
        return StepStatus::Done;
    }
};

}  // namespace

void ScriptRunner::RegisterBuiltInSteps() {
    Automation::RegisterStep("wait", [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
        // The factory is chosen because this member is present. That matters, as operator[] on a
        // const JSON object must not be given a missing key.
        if (!step["wait"].is_number() || step["wait"].get<double>() < 0) {
            error = "\"wait\" needs a number of seconds";
            return nullptr;
        }
        return std::make_unique<WaitStep>(step["wait"].get<double>());
    });
    Automation::RegisterStep(
        "until",
        [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            const Json& conditions = step["until"];
            if (!conditions.is_object() || conditions.empty()) {
                error = "\"until\" needs an object of conditions";
                return nullptr;
            }
            // Unknown conditions are refused while parsing; left to UntilStep they would count as
            // unmet and show up only as a timeout.
            for (auto it = conditions.begin(); it != conditions.end(); ++it)
                if (!Automation::FindCondition(it.key())) {
                    error = "\"until\" cannot wait for \"" + it.key() + "\" in this build";
                    return nullptr;
                }
            const double timeout = step.contains("timeout") && step["timeout"].is_number()
                                       ? step["timeout"].get<double>()
                                       : 10.0;
            return std::make_unique<UntilStep>(conditions, timeout);
        },
        {"timeout"});
    Automation::RegisterStep("dump", [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (!step["dump"].is_string()) {
            error = "\"dump\" needs a file name";
            return nullptr;
        }
        return std::make_unique<DumpStep>(step["dump"].get<std::string>());
    });
    Automation::RegisterStep("quit", [](const Json&, std::string&) -> std::unique_ptr<ScriptStep> {
        return std::make_unique<QuitStep>();
    });
    Automation::RegisterCondition("scene", [](const Json& expected) {
        // The name alone is not enough: the condition stays false while a scene is still loading.
        // An expected value that is not a string never matches.
        return expected.is_string() && SceneManager::GetActiveScene().name == expected.get<std::string>() &&
               !Engine::Get().scenes().IsLoading();
    });
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromJson(const std::string& text, std::string& error) {
    Json script;
    if (std::string why; !ParseJsonText(text, script, why)) {
        error = "a script must be a JSON array of steps (" + why + ")";
        return nullptr;
    }
    if (!script.is_array()) {
        error = "a script must be a JSON array of steps";
        return nullptr;
    }
    auto runner = std::make_unique<ScriptRunner>();
    for (size_t i = 0; i < script.size(); ++i) {
        const Json& step = script[i];
        std::string kind;
        const ScriptStepFactory* factory = step.is_object() ? FactoryFor(step, kind) : nullptr;
        if (!factory) {
            // Messages count steps from 1, so script[0] is reported as step 1.
            error = Format("step {0}: unknown or unavailable step {1}", i + 1, step.dump());
            return nullptr;
        }
        // FactoryFor stops at the first registered kind, so a second kind in the same object is
        // caught here as an unknown member.
        for (auto it = step.begin(); it != step.end(); ++it)
            if (!Automation::StepTakes(kind, it.key())) {
                error = Format("step {0} ({1}): unknown member \"{2}\"", i + 1, kind, it.key());
                return nullptr;
            }
        std::string stepError;
        auto built = (*factory)(step, stepError);
        if (!built) {
            error = Format("step {0} ({1}): {2}", i + 1, kind, stepError);
            return nullptr;
        }
        // The step's JSON text is kept so that a failure at run time can quote it.
        runner->steps_.push_back({Format("step {0} ({1})", i + 1, step.dump()), std::move(built)});
    }
    return runner;
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::string& path, std::string& error) {
    const auto text = FileSystem::ReadFile(path);
    if (!text) {
        error = "cannot read script " + path;
        return nullptr;
    }
    return FromJson(*text, error);
}

void ScriptRunner::OnFrameStart() {
    // Finished steps chain within one frame: a dump after a wait runs in the frame the wait ends.
    // A running step ends the loop and is ticked again next frame.
    while (!failed_ && next_ < steps_.size()) {
        Step& current = steps_[next_];
        std::string why;
        const StepStatus status = current.step->Tick(why);
        if (status == StepStatus::Running) return;
        if (status == StepStatus::Failed) {
            // Blocks further ticks if more frames run before the engine stops.
            failed_ = true;
            failure_ = current.description + " failed: " + why;
            Log::Error("Script " + failure_);
            Engine::Get().Quit(current.step->failureExitCode());
            return;
        }
        // Advancing before the quit check lets a script that ends in "quit" count as finished.
        ++next_;
        if (Engine::Get().quitRequested()) return;
    }
}

}  // namespace tikkel
