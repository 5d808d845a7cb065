#pragma once

namespace tikkel {

class SceneManager;

// Registers every scene of the game in build order ("SplashScene" first).
void RegisterGameScenes(SceneManager& scenes);

}  // namespace tikkel
