#pragma once

namespace tikkel {

// The long-lived set every game scene makes sure of first: the game data, the scene loader with its
// cover, and the ad services. Built once; later calls find it in place.
void CreateLongLivedServices();
// The loading cover's object, kept across scene changes.
void BuildLoadingCover();
void BuildSplashScene();
void BuildHomeScene();
// The UI canvas of a scene, with the UI stack's manager on it.
void BuildUICanvas();
// Menus and popups by resource path under "Prefabs/UI/".
void RegisterMenuTemplates();

}  // namespace tikkel
