#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/world/DoorObject.h"

namespace tikkel {

// A switch ("ItemActivated") that opens its door when hit with the hand tool.
class ActivatedDoor : public Component {
public:
    Ref<DoorObject> door;

    // Only a usable switch (tagged "ItemActivated") opens its door.
    void Hit() {
        if (door && gameObject().CompareTag("ItemActivated")) door->ActivatedDoor();
    }
};

}  // namespace tikkel
