#pragma once

#include <string_view>

namespace tikkel {

class GameObject;

// The UI's part of scripted runs.
namespace UiAutomation {

// {"tap": "HomeMenu/PlayButton", "timeout": 5, "optional": false}: presses and releases the pointer at
// the centre of the top-most active, interactable element with that object path or name, through the
// event system, once nothing covers it. Waits up to the timeout (5 s) for that; then fails the run
// (exit 3) naming what would take the tap, or passes over an optional element that never appeared.
// {"tap": [x, y]}: a finger's tap at that place, in fractions of the window from its top-left.
void RegisterScriptSteps();

// The element a tap on that name or path would aim at, or null.
GameObject* FindTapTarget(std::string_view nameOrPath);

}  // namespace UiAutomation
}  // namespace tikkel
