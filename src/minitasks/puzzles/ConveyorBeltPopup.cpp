/*
 * Sets up a lever task whose play, from pull to close, is inherited from LeverTaskPopup.
 */
#include "minitasks/puzzles/ConveyorBeltPopup.h"

#include "minitasks/MiniTaskTemplate.h"

namespace tikkel {

void ConveyorBeltPopup::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<ConveyorBeltPopup>(root, kLayout, MissionIngameName::ConveyorBelt);
    BindLever(root, popup, "switchConveyor");
}

}  // namespace tikkel
