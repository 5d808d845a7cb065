/*
 * Hands out ids for live objects and turns ids back into pointers. Add takes a freed slot before
 * it grows the table, and Remove empties the slot and raises its generation. Resolve compares
 * generations, so an id kept after its object has gone gives null even once the slot is in use
 * again.
 */
#include "engine/core/ObjectId.h"

#include <cassert>
#include <vector>

namespace tikkel {
namespace {

struct Slot {
    Object* object = nullptr;
    // Starts at 1, so a default id, whose generation is 0, does not match a fresh slot.
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    uint32_t live = 0;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

ObjectId ObjectTable::Add(Object* object) {
    Table& t = GetTable();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void ObjectTable::Remove(ObjectId id) {
    Table& t = GetTable();
    assert(id.index > 0 && id.index < t.slots.size());
    Slot& slot = t.slots[id.index];
    assert(slot.generation == id.generation);
    slot.object = nullptr;
    // If slot 3 was at generation 1, the old id {3, 1} stops matching here and the slot's next
    // object gets {3, 2}.
    ++slot.generation;
    t.freeSlots.push_back(id.index);
    --t.live;
}

Object* ObjectTable::Resolve(ObjectId id) {
    const Table& t = GetTable();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

uint32_t ObjectTable::LiveCount() {
    return GetTable().live;
}

}  // namespace tikkel
