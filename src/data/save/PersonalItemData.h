#pragma once

#include <cstdint>

#include "data/types/ItemResourceType.h"
#include "data/types/RewardType.h"

namespace tikkel {

// One personal card reward and how far the player got with it.
struct PersonalItemData {
    int32_t id = 0;
    int32_t idRewardType = 0;
    RewardType rewardType = RewardType::None;
    ItemResourceType itemResourceType = ItemResourceType::None;
    int32_t rewardValue = 0;
    int32_t progress = 0;
    bool isFlip = false;
    bool isCollected = false;

    bool operator==(const PersonalItemData&) const = default;
};

}  // namespace tikkel
