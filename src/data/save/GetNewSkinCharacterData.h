#pragma once

#include <cstdint>
#include <vector>

namespace tikkel {

// Declared with the save records; no flow stores or reads it.
struct GetNewSkinCharacterData {
    int32_t characterID = 0;
    std::vector<int32_t> listIdSkinGetNew;

    bool operator==(const GetNewSkinCharacterData&) const = default;
};

}  // namespace tikkel
