#pragma once

#include <string>

namespace tikkel {

class SingleJoystick;

// The on-screen stick of a match: a floating ring low on the left over a wide drag area, on its
// own overlay canvas, drawn like the HUD's buttons.
SingleJoystick* BuildStickControls(std::string canvasName, int sortingOrder = 10);

}  // namespace tikkel
