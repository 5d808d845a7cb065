#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/automation/Automation.h"
#include "framework/ui/CanvasManager.h"

namespace tikkel {
namespace {

// Opens a menu or popup by its identifier, as its own screen would (screenshots and checks of one popup).
class OpenStep : public ScriptStep {
public:
    explicit OpenStep(std::string identifier) : identifier_(std::move(identifier)) {}
    StepStatus Tick(std::string& failure) override {
        if (CanvasManager::Push(identifier_)) return StepStatus::Done;
        failure = "\"open\": no menu or popup \"" + identifier_ + "\" in this scene";
        return StepStatus::Failed;
    }

private:
    std::string identifier_;
};

}  // namespace

// {"open": "Popup/DailyRewardPopup"} opens that popup with no parameters.
// {"ui": {"Menu": ["MainUI/HomeMenu"], ...}} in dumps; {"until": {"ui": "Popup/WinPopup"}} waits until that
// identifier is open on any layer.
void CanvasManager::RegisterAutomation() {
    Automation::RegisterDumpSection("ui", [](nlohmann::ordered_json& out) {
        out = nlohmann::ordered_json::object();
        for (int i = 0; i < kUILayerCount; ++i) {
            auto& ids = out[std::string(kUILayerNames[static_cast<size_t>(i)])] =
                nlohmann::ordered_json::array();
            for (BaseUIMenu* menu : GetAllOpenedUI())
                if (LayerIndex(menu->UILayer()) == i) ids.push_back(menu->UIIdentifier());
        }
    });
    Automation::RegisterStep("open", [](const nlohmann::ordered_json& step, std::string& error) {
        std::unique_ptr<ScriptStep> open;
        if (step["open"].is_string())
            open = std::make_unique<OpenStep>(step["open"].get<std::string>());
        else
            error = "\"open\" needs a menu or popup identifier";
        return open;
    });
    Automation::RegisterCondition("ui", [](const nlohmann::ordered_json& expected) {
        return expected.is_string() && IsSpecificUIShown(expected.get<std::string>());
    });
}

}  // namespace tikkel
