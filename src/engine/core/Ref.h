/*
 * Stores only an id and asks the object table on each access, so a handle neither owns its object
 * nor keeps a pointer to it.
 */
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

namespace tikkel {

// A generation-checked handle: tests false once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->GetId() : ObjectId{}) {}
    // Goes through Get, so converting a handle whose object is gone gives a null handle, not a
    // copy of the old id.
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(id_)); }
    explicit operator bool() const { return ObjectTable::Resolve(id_) != nullptr; }
    T* operator->() const {
        T* object = Get();
        assert(object && "dereferenced a handle to a destroyed object");
        return object;
    }
    T& operator*() const { return *operator->(); }
    // Compares ids without resolving them, so handles to two different destroyed objects stay
    // unequal.
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    // Compares the resolved object, so a handle to a destroyed object equals a null pointer.
    bool operator==(const T* object) const { return Get() == object; }
    void Reset() { id_ = {}; }
    ObjectId GetId() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace tikkel
