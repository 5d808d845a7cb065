#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace tikkel {

class Component;

namespace component_types {
// A small number for each concrete component type, handed out when its first instance is attached.
uint32_t IndexOf(const std::type_info& type);
}  // namespace component_types

// A component as T (a component class or an interface it implements), or null: what dynamic_cast
// gives, without its walk over the class tree and type-name compares on every call. Each concrete
// type's answer for T is worked out once and kept as the offset from the component to its T part,
// which is fixed for a given concrete type. Components live on the main thread, and so does this.
template <class T>
T* ComponentAs(Component* component, uint32_t typeIndex) {
    constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr std::ptrdiff_t kNotA = kUnknown + 1;
    static std::vector<std::ptrdiff_t> offsets;  // by concrete type index
    if (typeIndex >= offsets.size()) offsets.resize(typeIndex + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[typeIndex];
    if (offset == kUnknown) {
        T* cast = dynamic_cast<T*>(component);
        offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotA;
    }
    return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace tikkel
