/*
 * Numbers component types from 0 in the order they are first asked for; a known type keeps its
 * number.
 */
#include "engine/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace tikkel::component_types {

uint32_t IndexOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> indices;
    return indices.try_emplace(type, static_cast<uint32_t>(indices.size())).first->second;
}

}  // namespace tikkel::component_types
