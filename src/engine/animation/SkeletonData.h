#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Skin.h"
#include "engine/math/Color.h"

namespace tikkel {

// A bone's set-up pose relative to its parent; parents come before their children.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float length = 0.0f;
};

// A place on a bone where one attachment at a time is drawn; slots are listed in set-up drawing order.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the set-up pose; empty for none
    Color color = Color::White();
};

// A named event with the values it carries unless a key gives others.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// Everything a rig file describes, shared by every skeleton made from it. Read-only once loaded.
class SkeletonData {
public:
    std::string name;
    std::string source;  // the file it came from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // "default" first when the rig has one
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    int FindEvent(std::string_view eventName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    // The skin every lookup falls back to: the one named "default", if any.
    const Skin* defaultSkin() const { return FindSkin("default"); }
};

}  // namespace tikkel
