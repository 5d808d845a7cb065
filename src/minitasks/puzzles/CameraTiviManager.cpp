/*
 * Switches a wall of screens on by swapping their sprites and closes once eight are lit. No
 * separate on/off flag is kept: IsOn compares the sprite shown with the lit sprite for that index.
 * The button list, the lit sprites and the dark sprites run in parallel, so one index serves all
 * three.
 */
#include "minitasks/puzzles/CameraTiviManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/TaskButtons.h"

namespace tikkel {

// Four lit pictures are shared by the wall: screens 1 and 5 both get tivi_on_1, as 5 % 4 is 1.
void CameraTiviManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<CameraTiviManager>(root, kLayout, MissionIngameName::CameraTivi);
    popup.listTiviButton = TaskButtons::Under(UiFactory::FindChild(root, "screenHolder"));
    // Each screen shows its own room of the building once it is on.
    for (size_t i = 0; i < popup.listTiviButton.size(); ++i)
        popup.listScreenTiviSprite.push_back("art/minitasks/tivi_on_" + std::to_string(i % 4) + ".svg");
}

void CameraTiviManager::Awake() {
    MiniTaskPopup::Awake();
    // The dark sprites must be read before any press replaces them. A screen without an image
    // still adds an entry, which keeps later indices aligned.
    for (const Ref<Button>& screen : listTiviButton) {
        const Image* image = TaskButtons::ImageOf(screen);
        offSprites_.push_back(image ? image->sprite : std::string());
    }
    TaskButtons::WireClicks(listTiviButton, [this](int index) { PressScreen(index); });
}

// Every opening starts with the wall dark: a second screen point in the same night is not already done.
void CameraTiviManager::ResetTask() {
    for (size_t i = 0; i < listTiviButton.size() && i < offSprites_.size(); ++i)
        TaskButtons::ShowSprite(listTiviButton[i], offSprites_[i]);
    progressButtonOpen = 0;
}

// A negative index turns into a huge size_t and fails the bounds check, so it reads as off. A lit
// sprite must differ from the screen's dark one, or the screen would count as on from the start.
bool CameraTiviManager::IsOn(int index) const {
    const auto i = static_cast<size_t>(index);
    const Image* image = i < listTiviButton.size() ? TaskButtons::ImageOf(listTiviButton[i]) : nullptr;
    return image && i < listScreenTiviSprite.size() && image->sprite == listScreenTiviSprite[i];
}

void CameraTiviManager::PressScreen(int index) {
    PlayerMoved(true);
    const auto i = static_cast<size_t>(index);
    if (i < listScreenTiviSprite.size()) TaskButtons::ShowSprite(listTiviButton[i], listScreenTiviSprite[i]);
    // Recounted from the sprites on each press, so pressing a lit screen again does not count it
    // twice.
    progressButtonOpen = 0;
    for (int screen = 0; screen < static_cast<int>(listTiviButton.size()); ++screen)
        if (IsOn(screen)) {
            ++progressButtonOpen;
            TaskButtons::Shot("TurnOnCamera");
        }
    if (progressButtonOpen == kScreens) Close();
}

}  // namespace tikkel
