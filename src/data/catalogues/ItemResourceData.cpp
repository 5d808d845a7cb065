/*
 * Looks up the picture entry of a reward item kind and converts the kind to and from its name.
 */
#include "data/catalogues/ItemResourceData.h"

#include <array>

#include "data/catalogues/FindFirst.h"

namespace tikkel {
namespace {

// Indexed by the enum's number, so the order must follow ItemResourceType: Skin = 3 is the fourth
// name.
constexpr std::array<std::string_view, 4> kNames = {"None", "Coin", "Diamond", "Skin"};

}  // namespace

const ItemResourceInfo* ItemResourceData::GetItemResourceInfo(ItemResourceType type) const {
    return FindFirst(listItemResource, &ItemResourceInfo::type, type);
}

std::string_view ToString(ItemResourceType type) {
    // A negative number wraps to a huge index and so gives "?" too.
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}

std::optional<ItemResourceType> ParseItemResourceType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ItemResourceType>(i);
    return std::nullopt;
}

}  // namespace tikkel
