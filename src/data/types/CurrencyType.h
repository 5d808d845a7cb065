#pragma once

#include <cstdint>

namespace tikkel {

// The two currencies a price or a grant is in.
enum class CurrencyType : int32_t {
    None = 0,
    Coin = 1,
    Diamond = 2,
};

}  // namespace tikkel
