#pragma once

#include "data/types/MissionIngameName.h"
#include "engine/core/GameObject.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

// Lays a task's layout into its template root and gives it what every task popup has: the popup
// layer, its kind, the hint hand ("handTut", when the layout has one) and the open/close animation
// around "mainContent" with "blockClickObj" as its click blocker.
void PrepareMiniTaskRoot(GameObject& root, const char* layout);
void AttachMiniTaskPopup(GameObject& root, MiniTaskPopup& popup, MissionIngameName kind);

template <class Popup>
Popup& BuildMiniTask(GameObject& root, const char* layout, MissionIngameName kind) {
    PrepareMiniTaskRoot(root, layout);
    auto* popup = root.AddComponent<Popup>();
    AttachMiniTaskPopup(root, *popup, kind);
    return *popup;
}

}  // namespace tikkel
