#pragma once

#include <string>
#include <typeinfo>

namespace tikkel {

// The unqualified class name of a type ("PoolingManager"), as singletons name their objects and logs.
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = UnqualifiedTypeName(typeid(T));
    return name;
}

}  // namespace tikkel
