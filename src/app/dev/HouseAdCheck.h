#pragma once

namespace tikkel {

class SceneManager;

// The "HouseAdCheck" scene: one button asks for a rewarded video ("btnWatchAd") and a line tells
// whether a video is ready, the diamonds owned and how the last request ended, for looking at the
// house-ad card and driving it from scripts.
void RegisterHouseAdCheckScene(SceneManager& scenes);

}  // namespace tikkel
