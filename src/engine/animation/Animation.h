#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/math/Color.h"

namespace tikkel {

class Skeleton;

// Keys of a bone's rotation (degrees added to the set-up rotation), translation (added to the set-up
// position) or scale (multiplying the set-up scale). Rotation uses only `a`.
struct BoneKey {
    float time = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
    Curve curve;
};
struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<BoneKey> keys;
};

struct ColorKey {
    float time = 0.0f;
    Color color;
    Curve curve;
};
struct SlotColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

// The attachment a slot shows from a key on; an empty name shows nothing.
struct AttachmentKey {
    float time = 0.0f;
    std::string name;
};
struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

// The slot indices in drawing order from a key on; empty means the set-up order.
struct DrawOrderKey {
    float time = 0.0f;
    std::vector<int> order;
};

// An event fired when playback passes its time, with values that may differ from the event's defaults.
struct EventKey {
    float time = 0.0f;
    int event = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// A named motion of a skeleton: timelines sampled at a time in 0..duration.
class Animation {
public:
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<EventKey> events;  // sorted by time

    // Poses the skeleton at `time`, blended over its current pose by `alpha` (1 replaces it).
    // Attachment and drawing-order switches happen only when alpha is at least one half.
    void Apply(Skeleton& skeleton, float time, float alpha) const;
};

}  // namespace tikkel
