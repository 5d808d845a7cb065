/*
 * Waits in a routine until both match controllers exist, then picks the side and raises the start
 * flag before asking the level to load its map data.
 */
#include "match/build/MatchQuickStart.h"

#include "match/GameController.h"
#include "match/LevelController.h"

namespace tikkel {

void MatchQuickStart::Start() {
    StartRoutine(StartWhenLevelStands());
}

Routine MatchQuickStart::StartWhenLevelStands() {
    co_await WaitUntil{[] { return LevelController::Exists() && GameController::Exists(); }};
    co_await NextFrame{};  // the level has scanned its grid and placed its points
    // Either controller may have gone during the extra frame, so both are looked up again.
    if (!LevelController::Exists() || !GameController::Exists()) co_return;
    GameController& rules = GameController::Instance();
    rules.typeCharacter = TypeCharacter::Tikkel;
    rules.startGame = true;
    LevelController::Instance().LoadAllDataMap();
}

}  // namespace tikkel
