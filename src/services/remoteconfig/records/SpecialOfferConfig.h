#pragma once

#include <cstdint>

namespace tikkel {

// Remote key "SpecialOfferConfig".
struct SpecialOfferConfig {
    int32_t TimeResetEvent = 0;
};

}  // namespace tikkel
