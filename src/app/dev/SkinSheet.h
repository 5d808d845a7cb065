#pragma once

namespace tikkel {

class SceneManager;

// The "SkinSheet" scene: every player skin and plain bot look of the tikkel rig in rows, and the
// three monsters, each labelled with its skin name.
void RegisterSkinSheetScene(SceneManager& scenes);

}  // namespace tikkel
