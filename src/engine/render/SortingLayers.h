#pragma once

namespace tikkel {

// Sorting layers of the game, drawn from the lowest value up. World renderers choose among the
// first ones; screen-space canvases draw above the world.
namespace SortingLayer {
inline constexpr int kBackground = -100;
inline constexpr int kDefault = 0;
inline constexpr int kCharacters = 100;
inline constexpr int kForeground = 200;
inline constexpr int kDarkness = 300;  // the night's darkness with its light cut-outs
inline constexpr int kWorldOverlay = 400;
inline constexpr int kScreen = 1000;  // screen-space UI canvases start here
}  // namespace SortingLayer

}  // namespace tikkel
