#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tikkel {

class Button;
class GameObject;
class Image;

// What the button-panel tasks (memory, sequence, search) share: their buttons found in child order,
// each click routed with the button's index, and the looks and sounds of a pressed or lit button.
namespace TaskButtons {

// The button components of `holder`'s children, in child order.
std::vector<Ref<Button>> Under(GameObject* holder);
// Every button's click calls `onClick` with its index in `buttons`.
void WireClicks(const std::vector<Ref<Button>>& buttons, const std::function<void(int)>& onClick);
// The image the button shows; nothing for a missing button.
Image* ImageOf(const Ref<Button>& button);
void ShowSprite(const Ref<Button>& button, const std::string& sprite);
void SetAlpha(const Ref<Button>& button, float alpha);
// A one-shot sound by clip name, when the audio service is up.
void Shot(const std::string& clip);

}  // namespace TaskButtons
}  // namespace tikkel
