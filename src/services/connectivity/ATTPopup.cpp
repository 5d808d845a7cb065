/*
 * Shows the pre-prompt panel and holds the caller's next step until NextClick hides the panel and
 * runs it.
 */
#include "services/connectivity/ATTPopup.h"

#include "engine/core/GameObject.h"
#include "engine/system/Preferences.h"
#include "services/connectivity/ATT.h"

namespace tikkel {

bool ATTPopup::CheckATTReadly(std::function<void()> callBack) {
    if (!ATT::IsOSReady() || Preferences::GetInt("ShowedATT") != 0) return false;
    nextAction = std::move(callBack);
    if (attPreObject) attPreObject->SetActive(true);
    return true;
}

void ATTPopup::NextClick() {
    if (attPreObject) attPreObject->SetActive(false);
    // Moved into a local first, so the callback can set nextAction again without replacing the
    // function that is running.
    if (auto next = std::move(nextAction)) next();
}

}  // namespace tikkel
