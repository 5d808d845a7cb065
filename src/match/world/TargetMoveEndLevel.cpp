/*
 * Shows the exit's arrow while the night is open and hides it once it is decided. Lose and Victory
 * share one handler, which ignores the event's data and reads the result from GameController.
 */
#include "match/world/TargetMoveEndLevel.h"

#include "engine/core/GameObject.h"
#include "framework/events/EventDispatcher.h"
#include "match/GameController.h"

namespace tikkel {

void TargetMoveEndLevel::Awake() {
    EventDispatcher::RegisterListener(EventID::Lose, {this, &TargetMoveEndLevel::OnMatchOver});
    EventDispatcher::RegisterListener(EventID::Victory, {this, &TargetMoveEndLevel::OnMatchOver});
}

void TargetMoveEndLevel::OnDestroy() {
    EventDispatcher::RemoveListener(EventID::Lose, {this, &TargetMoveEndLevel::OnMatchOver});
    EventDispatcher::RemoveListener(EventID::Victory, {this, &TargetMoveEndLevel::OnMatchOver});
}

void TargetMoveEndLevel::OnMatchOver(Component*, const std::any&) {
    CheckWaypoint();
}

void TargetMoveEndLevel::CheckWaypoint() {
    if (!wayarrow) return;
    // Without a GameController the night counts as undecided, so the arrow is shown. The
    // activeSelf test below skips switching on an arrow that is already on.
    const bool decided =
        GameController::Exists() && (GameController::Instance().isWin || GameController::Instance().isLose);
    // While the exit is on the screen the pointer keeps its arrow out of sight by itself.
    if (decided)
        wayarrow->SetActive(false);
    else if (!wayarrow->activeSelf())
        wayarrow->SetActive(true);
}

}  // namespace tikkel
