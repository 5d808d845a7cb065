#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class GameObject;

// While the window is not in front the game holds still; this says so over everything, so a player coming
// back sees a paused game rather than a frozen one. It goes the moment the window is in front again.
class PauseNotice : public Component {
public:
    static constexpr int kSortingOrder = 2000;  // over the house ads' cards
    static constexpr const char* kTitle = "Paused";
    static constexpr const char* kHint = "Come back to the window to go on";

    Ref<GameObject> panel;

    void Awake() override;
    void OnDestroy() override;

private:
    void BuildPanel();
    Ref<GameObject> canvas_;
    int focusListener_ = 0;
};

}  // namespace tikkel
