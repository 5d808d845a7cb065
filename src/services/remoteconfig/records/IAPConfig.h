#pragma once

#include <cstdint>
#include <string>

namespace tikkel {

// Store product ids and what they give (remote key "IAPConfig").
struct IAPConfig {
    std::string removeads_ID;
    std::string coinpack_ID;
    std::string diamond_ID;
    int32_t coinPackAmount = 0;
    int32_t diamondPackAmount = 0;
    int32_t coinAdsAmount = 0;
    int32_t diamondAdsAmount = 0;
};

}  // namespace tikkel
