#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

// Marks the object that carries the long-lived services: the first one is kept across scene changes,
// and a later copy (the splash scene built a second time) removes its whole object.
class DontDestroyObject : public Component {
public:
    static bool Exists() { return static_cast<bool>(instance_); }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<DontDestroyObject> instance_;
};

}  // namespace tikkel
