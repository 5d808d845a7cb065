#pragma once

#include <cstdint>

namespace tikkel {

class Object;

// Index into the object table plus the generation the slot had when the object was made.
struct ObjectId {
    uint32_t index = 0;  // 0 is never used, so a default id is null
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

// Process-wide table that turns ids back into live objects; a freed slot bumps its generation.
class ObjectTable {
public:
    static ObjectId Add(Object* object);
    static void Remove(ObjectId id);
    static Object* Resolve(ObjectId id);
    static uint32_t LiveCount();
};

}  // namespace tikkel
