#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

// A room of the race night: its walking points, coins and the door leading on.
class RoomControl : public Component {
public:
    int index = 0;
    bool isCheckPoint = false;
    int totalCoinRoom = 0;
    Ref<GameObject> door;
    std::vector<Vector2> listPoint;
};

}  // namespace tikkel
