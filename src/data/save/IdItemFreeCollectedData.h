#pragma once

#include <cstdint>
#include <vector>

namespace tikkel {

// Declared with the save records; no flow stores or reads it.
struct IdItemFreeCollectedData {
    int32_t level = 0;
    std::vector<int32_t> listIdInLevel;

    bool operator==(const IdItemFreeCollectedData&) const = default;
};

}  // namespace tikkel
