#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace tikkel {

// Status of a script step after one frame.
enum class StepStatus { Running, Done, Failed };

// A step of a headless script, ticked once per frame before the frame runs until it is done.
class ScriptStep {
public:
    virtual ~ScriptStep() = default;
    virtual StepStatus Tick(std::string& failure) = 0;
    // Exit status of the run when this step fails (a failed "until" is 3).
    virtual int failureExitCode() const { return 1; }
};

using ScriptStepFactory =
    std::function<std::unique_ptr<ScriptStep>(const nlohmann::ordered_json& step, std::string& error)>;
using DumpSection = std::function<void(nlohmann::ordered_json& out)>;
using UntilCondition = std::function<bool(const nlohmann::ordered_json& expected)>;

// Where subsystems plug their parts of scripted runs in: step kinds ("tap", "key"), sections of the
// state dump ("ui", "save", "events") and conditions that "until" can wait for ("ui").
class Automation {
public:
    // `options` are the other members the step reads ("timeout", "hold"...); a script whose step has a
    // member outside them is refused, so a slip such as {"wait": 1, "quit": true} is not silently lost.
    static void RegisterStep(std::string kind, ScriptStepFactory factory,
                             std::vector<std::string> options = {});
    static const ScriptStepFactory* FindStep(const std::string& kind);
    static bool StepTakes(const std::string& kind, const std::string& member);
    static void RegisterDumpSection(std::string name, DumpSection section);
    static const DumpSection* FindDumpSection(const std::string& name);
    // Every registered section's name, in alphabetical order.
    static std::vector<std::string> DumpSectionNames();
    static void RegisterCondition(std::string key, UntilCondition condition);
    static const UntilCondition* FindCondition(const std::string& key);
};

}  // namespace tikkel
