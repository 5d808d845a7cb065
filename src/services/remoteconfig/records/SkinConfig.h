#pragma once

#include <cstdint>
#include <vector>

namespace tikkel {

// Skin shop pages, draw prices and progress steps (remote key "SkinConfig").
struct SkinConfig {
    std::vector<int32_t> ListTotalSkin;
    std::vector<int32_t> ListSkinRandompage1;
    std::vector<int32_t> ListSkinRandompage2;
    std::vector<int32_t> ListSkinRandompage3;
    std::vector<int32_t> ListPirceRandom;
    std::vector<int32_t> ListPriceRandomDiamond;
    std::vector<int32_t> SkinProgress;
    int32_t DiamondUnlockSkin = 0;
};

}  // namespace tikkel
