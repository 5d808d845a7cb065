#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class DoorObject;

// A room of the race night: its free walking points (for bots and monsters wandering in it), the door
// that leads on, and the coins scattered in it when it is made.
class RoomControl : public Component {
public:
    int index = 0;
    bool isCheckPoint = false;
    int totalCoinRoom = 0;
    Ref<DoorObject> doorRoom;
    std::vector<Vector2> listPosRoom;
    std::vector<Vector2> listPosCoin;
    Ref<GameObject> coin;  // the last coin placed

    void Start() override;
    // A uniformly drawn walking point of the room (its centre when it has none).
    Vector2 GetPosRoom() const;
    // Whether the way on is still shut, so whoever arrives keeps wandering inside.
    bool DoorShut() const;

private:
    void PlaceCoins();
};

}  // namespace tikkel
