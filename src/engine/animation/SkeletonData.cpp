#include "engine/animation/SkeletonData.h"

#include <algorithm>

namespace tikkel {
namespace {

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexOf(bones, boneName);
}
int SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexOf(slots, slotName);
}
int SkeletonData::FindEvent(std::string_view eventName) const {
    return IndexOf(events, eventName);
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    const auto it =
        std::find_if(skins.begin(), skins.end(), [skinName](const Skin& s) { return s.name() == skinName; });
    return it == skins.end() ? nullptr : &*it;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int i = IndexOf(animations, animationName);
    return i < 0 ? nullptr : &animations[i];
}

}  // namespace tikkel
