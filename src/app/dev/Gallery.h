#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace tikkel {

class GameObject;
class SceneManager;

// A part of the development gallery's screen given to one facility.
struct GalleryRegion {
    std::string title;
    Rect area;  // fraction of the output, from its top-left corner
};

// The root of a region's world content: children are laid out in a box of kGalleryWidth ×
// kGalleryHeight world units centred on it, and the root is moved and scaled every frame so that
// box fills the region at any window size.
inline constexpr float kGalleryWidth = 16.0f;
inline constexpr float kGalleryHeight = 9.0f;
GameObject* MakeGalleryRegionRoot(const GalleryRegion& region);

// One builder per facility, each in its own file.
void BuildGalleryRendering(const GalleryRegion& region);
void BuildGalleryNight(const GalleryRegion& region);
void BuildGalleryUi(const GalleryRegion& region);
void BuildGalleryAnimation(const GalleryRegion& region);

// The "Gallery" scene: every facility of the engine at work on one screen.
void RegisterGalleryScene(SceneManager& scenes);
// The "GallerySimulation" scene: a walled room with a path being walked, a rope and off-screen pointers.
void RegisterGallerySimulationScene(SceneManager& scenes);

}  // namespace tikkel
