/*
 * Fills the gaps left by the puzzles with a generic popup. RegisterTemplates gives each kind
 * without a resource a builder that remembers its kind, ResetTask looks up the title by that kind
 * at every opening, and the button plays both the first move and the solution.
 */
#include "minitasks/MiniTaskStandIn.h"

#include <string>

#include "data/GameData.h"
#include "data/catalogues/MissionIngameData.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "minitasks/MiniTaskTemplate.h"

namespace tikkel {
namespace {

constexpr int kKinds = 19;

}  // namespace

void MiniTaskStandIn::BuildTemplate(GameObject& root, MissionIngameName kind) {
    MiniTaskStandIn& popup = BuildMiniTask<MiniTaskStandIn>(root, kLayout, kind);
    popup.btnDone = BoundWidget<Button>(root, "btnDone");
    popup.txtTitle = BoundWidget<Text>(root, "txtTitle");
}

void MiniTaskStandIn::RegisterTemplates() {
    for (int value = 1; value <= kKinds; ++value) {
        const auto kind = static_cast<MissionIngameName>(value);
        const std::string resource = "Prefabs/UI/" + std::string(MissionPopupIdentifier(kind));
        if (Resources::Exists(resource)) continue;  // a puzzle of its own
        Resources::Register(resource, [kind](GameObject& root) { BuildTemplate(root, kind); });
    }
}

void MiniTaskStandIn::Start() {
    if (Button* button = btnDone.Get())
        button->onClick.AddListener([this] {
            // Hides the hint hands here and in other listening popups before the task closes.
            PlayerMoved(true);
            Close();
        });
}

void MiniTaskStandIn::ResetTask() {
    const GameData* data = GameData::I();
    const MissionIngameInfo* info = data && data->missionIngameData
                                        ? data->missionIngameData->GetMissionIngameInfo(missionIngameName)
                                        : nullptr;
    // Falls back to "Task" when the game data, the entry or its description is missing.
    if (Text* title = txtTitle.Get())
        title->text = info && !info->description.empty() ? info->description : "Task";
}

}  // namespace tikkel
