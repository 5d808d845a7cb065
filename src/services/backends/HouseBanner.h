#pragma once

#include <functional>

namespace tikkel {

class RectTransform;

// The house banner: a strip of the game's own art promoting it, drawn to fill the UI's banner area.
// A tap on it calls `onClicked`.
void DrawHouseBanner(RectTransform& strip, const std::function<void()>& onClicked);

}  // namespace tikkel
