#pragma once

#include <any>
#include <concepts>
#include <cstring>

#include "engine/core/Object.h"

namespace tikkel {

class Component;

// A listener of the event dispatcher: a method bound to its target object. Two callbacks are equal
// when they name the same target and the same method, so the method can be removed again by value.
// The target's life is tracked when it is an engine object: a destroyed target is never called.
class EventCallback {
public:
    template <class T>
    using Method = void (T::*)(Component* sender, const std::any& param);
    using Function = void (*)(Component* sender, const std::any& param);

    EventCallback() = default;
    template <class T>
    EventCallback(T* target, Method<T> method) : target_(target), invoke_(&InvokeMethod<T>) {
        static_assert(sizeof(Method<T>) <= sizeof(method_), "method pointer does not fit");
        std::memcpy(method_, &method, sizeof(Method<T>));
        if constexpr (std::derived_from<T, Object>) {
            if (target) targetId_ = static_cast<const Object*>(target)->GetId();
            tracked_ = true;
        }
        if (!target || !method) invoke_ = nullptr;
    }
    EventCallback(Function function) : function_(function), invoke_(function ? &InvokeFunction : nullptr) {}

    bool IsEmpty() const { return invoke_ == nullptr; }
    // False once an engine-object target has been destroyed.
    bool TargetAlive() const { return !tracked_ || ObjectTable::Resolve(targetId_) != nullptr; }
    void operator()(Component* sender, const std::any& param) const { invoke_(*this, sender, param); }

    bool operator==(const EventCallback& other) const {
        return invoke_ == other.invoke_ && target_ == other.target_ && function_ == other.function_ &&
               std::memcmp(method_, other.method_, sizeof method_) == 0;
    }

private:
    struct AnyClass;
    using Invoker = void (*)(const EventCallback&, Component*, const std::any&);

    template <class T>
    static void InvokeMethod(const EventCallback& self, Component* sender, const std::any& param) {
        Method<T> method;
        std::memcpy(&method, self.method_, sizeof method);
        (static_cast<T*>(self.target_)->*method)(sender, param);
    }
    static void InvokeFunction(const EventCallback& self, Component* sender, const std::any& param) {
        self.function_(sender, param);
    }

    void* target_ = nullptr;
    Function function_ = nullptr;
    alignas(void (AnyClass::*)()) unsigned char method_[sizeof(void(AnyClass::*)())] = {};
    Invoker invoke_ = nullptr;
    ObjectId targetId_{};
    bool tracked_ = false;
};

}  // namespace tikkel
