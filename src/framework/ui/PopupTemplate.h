#pragma once

#include <string_view>

namespace tikkel {

class GameObject;
class PopupAnimatorController;

// What every popup's template shares: its layout stretched over the canvas, a canvas group to fade, and
// the open/close animation on the layout's "mainContent" with "blockClickObj" stopping clicks meanwhile.
PopupAnimatorController& BuildPopupTemplate(GameObject& root, std::string_view layout);

}  // namespace tikkel
