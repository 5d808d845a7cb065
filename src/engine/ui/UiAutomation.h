#pragma once

#include <string_view>

namespace tikkel {

class GameObject;

// The UI's part of scripted runs.
namespace UiAutomation {

// {"tap": "HomeMenu/PlayButton", "timeout": 1}: presses and releases the pointer at the centre of the
// top-most active, interactable element with that object path or name, through the event system, so
// whatever covers it takes the tap instead. Waits up to the timeout (1 s) for such an element.
void RegisterScriptSteps();

// The element a tap on that name or path would aim at, or null.
GameObject* FindTapTarget(std::string_view nameOrPath);

}  // namespace UiAutomation
}  // namespace tikkel
