#pragma once

#include "match/world/ItemIngameCollectBase.h"

namespace tikkel {

// A coin of the race night's rooms, worth 5; the player's coins are paid out by the race's win popup.
class CoinIngameController : public ItemIngameCollectBase {
public:
    static constexpr int kWorth = 5;

    void SetupStart() override;

protected:
    void CollectPrivate() override;
};

}  // namespace tikkel
