#pragma once

#include <string>

#include "engine/animation/SkeletonData.h"

namespace tikkel {

// An event fired by an animation as playback passed its key.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0.0f;  // the key's time within the animation
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    const std::string& name() const { return data->name; }
};

}  // namespace tikkel
