#pragma once

#include <cassert>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/system/Log.h"
#include "framework/singletons/TypeName.h"

namespace tikkel {

// A service that comes from a template: found in the scenes, else the template at path + type name
// is made and kept across scene changes. Duplicates remove themselves when they wake.
// Derived classes that override Awake call SingletonResource<T>::Awake() first.
template <class T>
class SingletonResource : public Component {
public:
    static inline std::string path;

    static T& Instance() {
        if (T* recorded = instance_.Get()) return *recorded;
        assert(Engine::TryGet() && "a service needs a running engine");
        T* found = FindObjectOfType<T>();
        if (!found) found = FromTemplate();
        instance_ = found;
        DontDestroyOnLoad(&found->gameObject());
        return *found;
    }
    static bool Exists() { return static_cast<bool>(instance_); }
    static void Reset() { instance_.Reset(); }

protected:
    void Awake() override {
        if (&Instance() != this) Destroy(this);
    }

private:
    static T* FromTemplate() {
        const std::string resource = path + TypeName<T>();
        if (const Prefab* prefab = Resources::Load(resource)) {
            if (T* made = Instantiate(*prefab)->template GetComponent<T>()) return made;
        }
        // A missing template is a content error; a bare service keeps the game going.
        Log::Error(resource + " is nothing");
        return CreateGameObject(TypeName<T>())->template AddComponent<T>();
    }

    static inline Ref<T> instance_;
};

}  // namespace tikkel
