/*
 * Gives a coin its worth and, when a pick-up is paid, adds it to the match's coin count.
 */
#include "match/world/CoinIngameController.h"

#include "match/GameController.h"

namespace tikkel {

void CoinIngameController::SetupStart() {
    SetValue(kWorth);
    SetOrder(0);
}

void CoinIngameController::CollectPrivate() {
    if (!GameController::Exists()) return;
    GameController& rules = GameController::Instance();
    rules.SetCoinValueIngame(rules.CoinValueIngame() + ItemValue());
}

}  // namespace tikkel
