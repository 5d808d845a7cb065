#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/automation/Automation.h"
#include "engine/core/EngineSystem.h"

namespace tikkel {

// Runs a headless script: a JSON array of steps, in order, on the game's own clock.
// Built-in steps: {"wait": s}, {"until": {...}, "timeout": s}, {"dump": file}, {"quit": true}.
// When a step fails the engine quits with that step's exit status (3 for an unmet "until").
class ScriptRunner : public EngineSystem {
public:
    // Parses the script; on error returns null and says why in `error`.
    static std::unique_ptr<ScriptRunner> FromJson(const std::string& text, std::string& error);
    static std::unique_ptr<ScriptRunner> FromFile(const std::string& path, std::string& error);

    void OnFrameStart() override;
    bool finished() const { return next_ >= steps_.size() || failed_; }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

    // The built-in steps and the "scene" condition.
    static void RegisterBuiltInSteps();

private:
    struct Step {
        std::string description;
        std::unique_ptr<ScriptStep> step;
    };
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace tikkel
