#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

// Cross-promotion of the studio's other games: a full-screen offer at start and icons on result screens.
// The offer never shows on the very first start of the game on a device (unless forced).
class MoregameManager : public Component {
public:
    static MoregameManager* Instance() { return instance_.Get(); }

    bool FullMoregameShowed = false;
    bool openFirstTime = false;
    // The downloaded full-screen picture; empty until the promotion list has one.
    std::string featureImage;

    void ShowMoregameFull(std::function<void(bool)> callBack, bool forceFirstTime);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<MoregameManager> instance_;
};

}  // namespace tikkel
