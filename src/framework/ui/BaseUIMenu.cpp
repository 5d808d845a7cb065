/*
 * Default menu behaviour: opening and the back key do nothing, and closing goes through
 * CanvasManager.
 */
#include "framework/ui/BaseUIMenu.h"

#include "framework/ui/CanvasManager.h"

namespace tikkel {

void BaseUIMenu::Init(const MenuParams&) {}

void BaseUIMenu::Pop() {
    CanvasManager::PopSelf(this, false);
}

void BaseUIMenu::HandleSafeChoice() {}

}  // namespace tikkel
