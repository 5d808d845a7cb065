#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tikkel {

// A hole pipe, where monsters drop the characters they caught; opening and closing come with the
// world objects.
class HolepipeControl : public Component {
public:
    Ref<GameObject> wayholepoint;  // guide marker shown to a monster player

    void ShowWayPoint(bool show) {
        if (wayholepoint) wayholepoint->SetActive(show);
    }
    bool WayPointShown() const { return wayholepoint && wayholepoint->activeSelf(); }
};

}  // namespace tikkel
