#include "services/connectivity/MoregameManager.h"

#include "engine/core/Engine.h"
#include "engine/system/Preferences.h"

namespace tikkel {

void MoregameManager::Awake() {
    openFirstTime = Preferences::GetInt("FirstOpenMoreGame") == 0;
    Preferences::SetInt("FirstOpenMoreGame", 1);
    if (instance_) {
        Destroy(&gameObject());
        return;
    }
    instance_ = this;
}

void MoregameManager::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

void MoregameManager::ShowMoregameFull(std::function<void(bool)> callBack, bool forceFirstTime) {
    if ((FullMoregameShowed || openFirstTime) && !forceFirstTime) return;
    // The promotion list and its pictures come with the remote records; until a picture is there the
    // offer answers that it showed nothing.
    if (featureImage.empty()) {
        if (callBack) callBack(false);
        return;
    }
    FullMoregameShowed = true;
}

}  // namespace tikkel
