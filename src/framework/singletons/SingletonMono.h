#pragma once

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "framework/singletons/TypeName.h"

namespace tikkel {

// Finds or makes the one T: the recorded one, else the first in the scenes, else a new object
// named "[@" + type name + "]". A copy does nothing special when it wakes.
template <class T>
class SingletonMono : public Component {
public:
    static T& I() {
        if (T* recorded = instance_.Get()) return *recorded;
        assert(Engine::TryGet() && "a service needs a running engine");
        T* found = FindObjectOfType<T>();
        if (!found) found = CreateGameObject("[@" + TypeName<T>() + "]")->template AddComponent<T>();
        instance_ = found;
        return *found;
    }

protected:
    static inline Ref<T> instance_;
};

}  // namespace tikkel
