#pragma once

#include <cstdint>

namespace tikkel {

// Declared with the save records; no flow stores or reads it.
struct LevelData {
    int32_t level = 0;
    int32_t starProgress = 0;

    bool operator==(const LevelData&) const = default;
};

}  // namespace tikkel
