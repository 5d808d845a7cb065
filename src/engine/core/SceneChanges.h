#pragma once

#include <cstdint>

namespace tikkel {

// Counts of changes to the object tree, so answers worked out from it (a rectangle's size, what the
// pointer is over) can be kept until something they depend on may have changed.
struct SceneChanges {
    // An object's parent changed, or an object left its parent on being destroyed.
    static inline uint64_t parents = 0;
    // An object was activated or deactivated, or a component came alive, stopped or was destroyed.
    static inline uint64_t liveness = 0;
    // A transform that counts its moves (a UI rectangle's) moved, turned or scaled.
    static inline uint64_t moves = 0;
};

}  // namespace tikkel
