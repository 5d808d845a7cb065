/*
 * Registers names for six match layers, under the same numbers the header shifts to build its
 * masks.
 */
#include "match/MatchLayers.h"

#include "engine/core/Layers.h"

namespace tikkel::MatchLayers {

void Define() {
    Layers::Define(kWall, "Wall");
    Layers::Define(kCabinet, "Cabinet");
    Layers::Define(kPlayer, "Player");
    Layers::Define(kBoss, "Boss");
    Layers::Define(kGoal, "Goal");
    Layers::Define(kDoor, "Door");
}

}  // namespace tikkel::MatchLayers
