#pragma once

#include <cstdint>
#include <limits>

namespace tikkel {

// A saved balance or counter plus an amount, held within what the save's 32-bit number can store, so
// a big reward (or a remote value of 2147483647) never wraps to a negative balance.
constexpr int32_t SaturatingAdd(int32_t value, int32_t amount) {
    const int64_t sum = int64_t{value} + int64_t{amount};
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace tikkel
