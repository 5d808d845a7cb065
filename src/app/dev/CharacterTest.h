#pragma once

namespace tikkel {

class SceneManager;

// The "CharacterTest" scene: the player's tikkel in a walled room, steered by the stick or the keys
// with the camera following, among a few bots in other skins.
void RegisterCharacterTestScene(SceneManager& scenes);

}  // namespace tikkel
