/*
 * Adds a script step that asks the render system for a capture and then polls until the result
 * arrives. The first Tick places the request, the capture's callback fills a shared state, and
 * later Ticks turn that state into done or failed.
 */
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "engine/render/RenderSystem.h"

namespace tikkel {
namespace {

// {"screenshot": "f.png"}: writes the next frame drawn, and waits until it is on disk.
class ScreenshotStep : public ScriptStep {
public:
    explicit ScreenshotStep(std::string path) : path_(std::move(path)) {}

    StepStatus Tick(std::string& failure) override {
        if (!requested_) {
            RenderSystem* render = RenderSystem::TryGet();
            if (!render) {
                failure = "nothing is drawn in this run";
                return StepStatus::Failed;
            }
            requested_ = true;
            // The callback holds its own share of the state instead of pointing at the step, so it
            // can still run after the step has been destroyed.
            render->RequestCapture(path_, [state = state_](bool ok, const std::string& error) {
                state->finished = true;
                state->ok = ok;
                state->error = error;
            });
            return StepStatus::Running;
        }
        // Stays running over as many ticks as it takes for a frame to be drawn and saved.
        if (!state_->finished) return StepStatus::Running;
        if (state_->ok) return StepStatus::Done;
        failure = state_->error;
        return StepStatus::Failed;
    }

private:
    struct State {
        bool finished = false;
        bool ok = false;
        std::string error;
    };
    std::string path_;
    bool requested_ = false;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

void RenderSystem::RegisterScriptSteps() {
    Automation::RegisterStep(
        "screenshot",
        [](const nlohmann::ordered_json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            // An empty name is refused while the step is being built, before any frame is
            // requested.
            if (!step["screenshot"].is_string() || step["screenshot"].get<std::string>().empty()) {
                error = "\"screenshot\" needs a file name";
                return nullptr;
            }
            return std::make_unique<ScreenshotStep>(step["screenshot"].get<std::string>());
        });
}

}  // namespace tikkel
