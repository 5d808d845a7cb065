#pragma once

namespace tikkel {

class SceneManager;

// The "MiniTasks" scene: every mini-task kind as a button named after it; a built puzzle opens alone on
// its button and the list comes back when it closes. Kinds whose puzzle is still to come are greyed.
void RegisterMiniTaskListScene(SceneManager& scenes);

}  // namespace tikkel
