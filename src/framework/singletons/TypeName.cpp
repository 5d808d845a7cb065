#include "framework/singletons/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tikkel {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces, but only those in front of the class itself, not inside template arguments.
    const size_t templateStart = name.find('<');
    const size_t scope = name.rfind("::", templateStart);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace tikkel
