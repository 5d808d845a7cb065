/*
 * Decides from the match state and the menu's countdown whether goal pointers are due: with 31 s
 * left the answer is false, with 30 s true.
 */
#include "match/world/GoalPointers.h"

#include "match/GameController.h"
#include "match/ui/GamePlayMenu.h"

namespace tikkel {
namespace {

constexpr float kPointerTime = 30.0f;

}  // namespace

std::optional<bool> GoalPointersDue() {
    if (!GameController::Exists()) return std::nullopt;
    const GameController& rules = GameController::Instance();
    if (rules.typeCharacter != TypeCharacter::Tikkel) return std::nullopt;
    if (rules.isLose || rules.isWin) return false;
    // Without the menu the time left counts as 0, which makes the pointers due.
    const float timeLeft = GamePlayMenu::Exists() ? GamePlayMenu::Instance().currentTimeCountdown : 0.0f;
    return timeLeft <= kPointerTime;
}

}  // namespace tikkel
