/*
 * Scatters a room's coins once at Start and answers where to walk in it and whether its door is
 * shut. The coin positions are drawn from the room's own walking points.
 */
#include "match/world/RoomControl.h"

#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/pooling/PoolingManager.h"
#include "match/level/SpacedPositions.h"
#include "match/world/DoorObject.h"

namespace tikkel {

void RoomControl::Start() {
    if (totalCoinRoom > 0) PlaceCoins();
}

void RoomControl::PlaceCoins() {
    std::string error;
    // The draw is bounded: a room too small for its coins places none and says so.
    const auto positions = SpacedPositions::DrawCoins(listPosRoom, totalCoinRoom, error);
    if (!positions) {
        Log::Error(gameObject().name() + ": " + error);
        return;
    }
    // Kept even when no pool exists to place coins on these positions.
    listPosCoin = *positions;
    if (!PoolingManager::Exists()) return;
    for (Vector2 at : listPosCoin)
        if (GameObject* placed =
                PoolingManager::Instance().GetObject(NamePrefabPool::CoinItemIngame, at, &transform()))
            coin = placed;
}

Vector2 RoomControl::GetPosRoom() const {
    // The empty test comes first, so nothing is drawn from an empty list.
    return listPosRoom.empty() ? transform().position() : GetRandom(listPosRoom);
}

bool RoomControl::DoorShut() const {
    // A room without a door counts as open.
    return doorRoom && doorRoom->IsShut();
}

}  // namespace tikkel
