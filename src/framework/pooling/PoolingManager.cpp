/*
 * Hands out reusable copies of prefabs, with one pool per kind and the active flag as the only
 * mark of use. Start fills the pools with inactive copies; GetObject then activates the first free
 * one or grows the pool. A released copy is merely deactivated and stays under its latest parent,
 * so it can vanish along with that parent. That is why the lists hold Ref handles that are checked
 * before use.
 */
#include "framework/pooling/PoolingManager.h"

#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"

namespace tikkel {

void PoolingManager::Start() {
    StartSpawnObject();
}

void PoolingManager::StartSpawnObject() {
    for (const PoolingInfo& info : objectPoolingInfo) {
        ParrentPoolInfo pool = MakePool(info.namePrefab);
        if (info.listPrefabs.empty()) {
            Log::Warning(pool.name + " prefab is null");
        } else {
            for (const Prefab* prefab : info.listPrefabs) {
                for (int32_t i = 0; i < info.countStartSpawn; ++i) {
                    GameObject* copy = MakeCopy(*prefab, info.namePrefab, *pool.parrentSpawnObj);
                    // Inactive means free, so a warmed-up copy left active would not be handed
                    // out.
                    copy->SetActive(false);
                    pool.listObjectPool.emplace_back(copy);
                }
            }
        }
        listParrentPool.push_back(std::move(pool));
    }
}

GameObject* PoolingManager::GetObject(NamePrefabPool name, Transform* parent) {
    if (ParrentPoolInfo* pool = FindPool(name)) {
        for (const Ref<GameObject>& entry : pool->listObjectPool) {
            GameObject* copy = entry.Get();
            if (!copy || copy->IsDestroying() || copy->activeSelf()) continue;
            if (parent) copy->transform().SetParent(parent, true);
            copy->SetActive(true);
            return copy;
        }
        // No copy is free. With two warmed up and both in use, the third request makes a new one
        // that stays in the pool.
        const PoolingInfo* info = FindInfo(name);
        return info ? GrowPool(*pool, *info, parent) : nullptr;
    }
    const PoolingInfo* info = FindInfo(name);
    if (!info) return nullptr;
    listParrentPool.push_back(MakePool(name));
    // The reference is taken after push_back, which may move the pools in memory; pointers from
    // FindPool are likewise valid only until the list grows.
    return GrowPool(listParrentPool.back(), *info, parent);
}

GameObject* PoolingManager::GetObject(NamePrefabPool name, Vector2 position, Transform* parent) {
    GameObject* copy = GetObject(name, parent);
    if (copy) copy->transform().SetPosition(position);
    return copy;
}

void PoolingManager::DisableObject(GameObject* obj, float time) {
    StartRoutine(DisableLater(obj, time));
}

// The Ref parameter lets the routine notice after the wait that the object was destroyed; a raw
// pointer could not tell.
Routine PoolingManager::DisableLater(Ref<GameObject> obj, float time) {
    co_await WaitForSeconds{time};
    if (obj) obj->SetActive(false);
}

// Timers are stopped first, as a pending one could deactivate a copy handed out after this call.
void PoolingManager::DisableAllObject() {
    // The pool's only routines are the timed releases.
    StopAllRoutines();
    for (ParrentPoolInfo& pool : listParrentPool) {
        auto& list = pool.listObjectPool;
        // Runs backwards so that erasing a dead entry does not shift those still to be visited.
        for (size_t i = list.size(); i-- > 0;) {
            if (GameObject* copy = list[i].Get(); copy && !copy->IsDestroying()) {
                copy->SetActive(false);
            } else {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

// The first entry gets 1, as 0 is None; the 33rd gets SoulExplosion, the last named kind.
void PoolingManager::SetNamePrefabBool() {
    for (size_t k = 0; k < objectPoolingInfo.size(); ++k)
        objectPoolingInfo[k].namePrefab = static_cast<NamePrefabPool>(k + 1);
}

const PoolingInfo* PoolingManager::FindInfo(NamePrefabPool name) const {
    for (const PoolingInfo& info : objectPoolingInfo)
        if (info.namePrefab == name) return &info;
    return nullptr;
}

ParrentPoolInfo* PoolingManager::FindPool(NamePrefabPool name) {
    for (ParrentPoolInfo& pool : listParrentPool)
        if (pool.namePool == name) return &pool;
    return nullptr;
}

// The caller must add the result to listParrentPool, or FindPool will not see it.
ParrentPoolInfo PoolingManager::MakePool(NamePrefabPool name) {
    ParrentPoolInfo pool;
    pool.name = NamePrefabPoolName(name) + " Pool";
    pool.namePool = name;
    GameObject* holder = CreateGameObject(pool.name, &gameObject());
    holder->transform().SetLocalPosition({});
    pool.parrentSpawnObj = holder;
    return pool;
}

GameObject* PoolingManager::MakeCopy(const Prefab& prefab, NamePrefabPool name, GameObject& holder) {
    GameObject* copy = Instantiate(prefab, &holder);
    copy->SetName(NamePrefabPoolName(name));
    return copy;
}

GameObject* PoolingManager::GrowPool(ParrentPoolInfo& pool, const PoolingInfo& info, Transform* parent) {
    const Prefab* prefab = GetRandom(info.listPrefabs);
    if (!prefab) {
        // Scene data must not ask for a kind without templates.
        Log::Error(pool.name + " prefab is null");
        return nullptr;
    }
    // The given parent comes first, then the pool's holder, then the manager's own object if that
    // holder is gone.
    GameObject* holder = parent ? &parent->gameObject() : pool.parrentSpawnObj.Get();
    GameObject* copy = MakeCopy(*prefab, info.namePrefab, holder ? *holder : gameObject());
    pool.listObjectPool.emplace_back(copy);
    return copy;
}

}  // namespace tikkel
