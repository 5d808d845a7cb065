#pragma once

#include "framework/singletons/SingletonMono.h"

namespace tikkel {

// A menu reachable as T::I(): found or made like SingletonMono, and the first copy to wake records
// itself. Derived classes that override Awake call SingletonUI<T>::Awake() first.
template <class T>
class SingletonUI : public SingletonMono<T> {
public:
    static bool IsInstanceValid() { return static_cast<bool>(SingletonMono<T>::instance_); }

protected:
    void Awake() override {
        if (!SingletonMono<T>::instance_) SingletonMono<T>::instance_ = static_cast<T*>(this);
    }
};

}  // namespace tikkel
