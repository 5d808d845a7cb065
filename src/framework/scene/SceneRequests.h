#pragma once

#include <functional>

namespace tikkel {

// How the game's subsystems ask for the next scene without seeing the scene layer: it hands in its loaders
// (behind the loading cover) at start; until then, or in a test without them, a plain scene load.
class SceneRequests {
public:
    static void LoadHome(bool useLoading);
    static void LoadGamePlay();
    static void SetLoaders(std::function<void(bool useLoading)> home, std::function<void()> gamePlay);

private:
    static inline std::function<void(bool)> loadHome_;
    static inline std::function<void()> loadGamePlay_;
};

}  // namespace tikkel
