#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "framework/pooling/ParrentPoolInfo.h"
#include "framework/pooling/PoolingInfo.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class Transform;

// Recycles frequently made objects by kind: a copy is released by deactivating it and handed out
// again later. The pool never destroys objects.
class PoolingManager : public SingletonComponent<PoolingManager> {
public:
    std::vector<PoolingInfo> objectPoolingInfo;
    std::vector<ParrentPoolInfo> listParrentPool;

    void Start() override;

    // An active copy of the kind, or nullptr when the kind has no configuration.
    GameObject* GetObject(NamePrefabPool name, Transform* parent = nullptr);
    GameObject* GetObject(NamePrefabPool name, Vector2 position, Transform* parent = nullptr);
    // Deactivates the object after that many seconds of game time, if it still exists then.
    void DisableObject(GameObject* obj, float time);
    // Releases every copy at once (before a scene change); timed releases are cancelled.
    void DisableAllObject();
    // The warm-up: every configured copy is made up front.
    void StartSpawnObject();
    // Gives the k-th configuration entry the kind k + 1, for entries listed in enumeration order.
    void SetNamePrefabBool();

private:
    const PoolingInfo* FindInfo(NamePrefabPool name) const;
    ParrentPoolInfo* FindPool(NamePrefabPool name);
    ParrentPoolInfo MakePool(NamePrefabPool name);
    GameObject* MakeCopy(const Prefab& prefab, NamePrefabPool name, GameObject& holder);
    GameObject* GrowPool(ParrentPoolInfo& pool, const PoolingInfo& info, Transform* parent);
    Routine DisableLater(Ref<GameObject> obj, float time);
};

}  // namespace tikkel
