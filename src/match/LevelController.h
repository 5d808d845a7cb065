#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class KeyLevel;
class TargetKeyLevel;

// The level's service to its characters: where dropped keys go, where characters live, the start
// point and the keys still free for the bots. Spawning and the map come with the level.
class LevelController : public SingletonComponent<LevelController> {
public:
    Ref<GameObject> key_point;
    Ref<GameObject> character_point;
    Ref<TargetKeyLevel> startPoint;
    Ref<GameObject> waystartpoint;  // the pointer to the start point shown while a key is carried
    std::vector<Ref<KeyLevel>> lstCurrentKeyAIMove;
};

}  // namespace tikkel
