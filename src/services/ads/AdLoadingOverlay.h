#pragma once

namespace tikkel {

class GameObject;

// Sorting order of the overlay's canvas: above the scenes' UI and the scene-change cover.
inline constexpr int kAdLoadingSortingOrder = 1050;

// The dimmed "Loading..." overlay the ads facade puts in front of a full-screen ad: a root kept across
// scenes whose backdrop swallows every tap while it shows.
GameObject& BuildAdLoadingOverlay();

}  // namespace tikkel
