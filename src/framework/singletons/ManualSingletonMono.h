#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

// A service that exists only once someone made it: I() is never created on demand. The first copy
// to wake is recorded; a later one stays but is not recorded. Derived classes that override Awake or
// OnDestroy call the base first.
template <class T>
class ManualSingletonMono : public Component {
public:
    static T* I() { return instance_.Get(); }
    static bool IsInstanceValid() { return static_cast<bool>(instance_); }

protected:
    void Awake() override {
        if (!instance_) instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_ == static_cast<T*>(this)) instance_.Reset();
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace tikkel
