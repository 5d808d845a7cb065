#include "match/build/GamePlayScene.h"

#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "framework/pooling/PoolingManager.h"
#include "framework/scene/TimeManager.h"
#include "match/GameController.h"
#include "match/MatchLayers.h"
#include "match/build/LevelBuilder.h"
#include "match/build/MatchPrefabs.h"
#include "match/build/ViewFit.h"
#include "match/ui/CameraController.h"
#include "match/ui/SingleJoystick.h"
#include "match/ui/StickControls.h"

namespace tikkel {

namespace {
// Half the view's height in world units: about 17 units top to bottom, 30 across at 16:9.
constexpr float kMatchViewSize = 8.5f;
}  // namespace

void BuildGamePlayScene() {
    MatchLayers::Define();
    LevelBuilder::RegisterNightLevels();

    GameObject* rig = CreateGameObject("CameraController");
    rig->AddComponent<Camera>()->orthographicSize = kMatchViewSize;
    rig->AddComponent<ViewFit>()->halfHeight = kMatchViewSize;
    rig->AddComponent<CameraController2D>();
    rig->AddComponent<CameraController>();

    PoolingManager* pool = FindObjectOfType<PoolingManager>();
    if (!pool) pool = CreateGameObject("PoolingManager")->AddComponent<PoolingManager>();
    MatchPrefabs::ConfigurePool(*pool);

    // The stick lives on its own overlay canvas; the referee opens the HUD as the scene's first menu.
    CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    CreateGameObject("GameController")->AddComponent<GameController>()->joystick =
        BuildStickControls("StickCanvas");
}

}  // namespace tikkel
