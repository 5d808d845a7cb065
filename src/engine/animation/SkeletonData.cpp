/*
 * Looks up a rig's parts by name with a linear search. Indices are -1 and pointers null when
 * nothing matches.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/IndexByName.h"

namespace tikkel {

int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}
int SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}
int SkeletonData::FindEvent(std::string_view eventName) const {
    return IndexByName(events, eventName);
}

// Searches by itself because IndexByName needs a name field, while Skin has a name() method.
const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    const auto it =
        std::find_if(skins.begin(), skins.end(), [skinName](const Skin& s) { return s.name() == skinName; });
    return it == skins.end() ? nullptr : &*it;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int i = IndexByName(animations, animationName);
    // Points into the vector, so it is valid only while animations isn't resized.
    return i < 0 ? nullptr : &animations[i];
}

}  // namespace tikkel
