#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "framework/ui/CanvasManager.h"

namespace tikkel {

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
    Automation::RegisterCondition("ui", [](const nlohmann::ordered_json& expected) {
        return expected.is_string() && IsSpecificUIShown(expected.get<std::string>());
    });
}

}  // namespace tikkel
