/*
 * Gives a diamond its worth and leaves collecting to the base class.
 */
#include "match/world/DiamondIngameController.h"

namespace tikkel {

void DiamondIngameController::SetupStart() {
    SetValue(kWorth);
    SetOrder(0);
}

}  // namespace tikkel
