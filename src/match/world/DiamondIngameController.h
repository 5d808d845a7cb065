#pragma once

#include "match/world/ItemIngameCollectBase.h"

namespace tikkel {

// A diamond, worth 1. Diamonds pay only on the run's track; one met in a night match just vanishes.
class DiamondIngameController : public ItemIngameCollectBase {
public:
    static constexpr int kWorth = 1;

    void SetupStart() override;
};

}  // namespace tikkel
