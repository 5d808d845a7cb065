#pragma once

#include <cstdint>

namespace tikkel {

// Rewarded ads watched towards a skin.
struct SkinProgressData {
    int32_t id = 0;
    int32_t progress = 0;

    bool operator==(const SkinProgressData&) const = default;
};

}  // namespace tikkel
