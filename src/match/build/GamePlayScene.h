#pragma once

namespace tikkel {

// Builds the night match scene "GamePlayMenu": the camera rig, the pool of match actors, the stick, and
// the referee, which loads the night's level with the camera on its start point.
void BuildGamePlayScene();

}  // namespace tikkel
