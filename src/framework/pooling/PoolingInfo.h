#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/pooling/NamePrefabPool.h"

namespace tikkel {

// Scene-set configuration of one pooled kind: its templates and how many copies of each to warm up.
struct PoolingInfo {
    std::string name;
    NamePrefabPool namePrefab = NamePrefabPool::None;
    std::vector<const Prefab*> listPrefabs;
    int32_t countStartSpawn = 0;
};

}  // namespace tikkel
