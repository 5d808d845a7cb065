#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/pooling/NamePrefabPool.h"

namespace tikkel {

// The copies made for one kind, active or not, and the holder idle copies start under.
struct ParrentPoolInfo {
    std::string name;
    NamePrefabPool namePool = NamePrefabPool::None;
    Ref<GameObject> parrentSpawnObj;
    std::vector<Ref<GameObject>> listObjectPool;
};

}  // namespace tikkel
