#pragma once

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/system/Log.h"
#include "framework/singletons/TypeName.h"

namespace tikkel {

// A scene service: found in the loaded scenes, or made on demand with an error (it should have been
// placed). A second copy removes itself when it wakes. Kept across scenes only by DontDestroyObject.
// Derived classes that override Awake call SingletonComponent<T>::Awake() first.
template <class T>
class SingletonComponent : public Component {
public:
    static T& Instance() {
        if (T* recorded = instance_.Get()) return *recorded;
        assert(Engine::TryGet() && "a scene service needs a running engine");
        T* found = FindObjectOfType<T>();
        if (!found) {
            Log::Error(TypeName<T>() + " is nothing");
            found = CreateGameObject(TypeName<T>())->template AddComponent<T>();
        }
        instance_ = found;
        return *found;
    }
    static bool Exists() { return static_cast<bool>(instance_); }
    static void Reset() { instance_.Reset(); }

protected:
    void Awake() override {
        if (&Instance() != this) Destroy(this);
    }

    static inline Ref<T> instance_;
};

}  // namespace tikkel
