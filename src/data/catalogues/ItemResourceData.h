#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/types/ItemResourceType.h"

namespace tikkel {

// The picture of each kind of reward item (a coin, a diamond, a skin), for reward banners and fly-ins.
struct ItemResourceInfo {
    ItemResourceType type = ItemResourceType::None;
    std::string icon;
};

struct ItemResourceData {
    std::vector<ItemResourceInfo> listItemResource;

    const ItemResourceInfo* GetItemResourceInfo(ItemResourceType type) const;
};

// "Coin", "Diamond", "Skin", "None"; and back (none for another name).
std::string_view ToString(ItemResourceType type);
std::optional<ItemResourceType> ParseItemResourceType(std::string_view name);

}  // namespace tikkel
