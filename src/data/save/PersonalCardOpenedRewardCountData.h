#pragma once

#include <cstdint>

namespace tikkel {

// How often a personal card was opened.
struct PersonalCardOpenedRewardCountData {
    int32_t id = 0;
    int32_t count = 0;

    bool operator==(const PersonalCardOpenedRewardCountData&) const = default;
};

}  // namespace tikkel
