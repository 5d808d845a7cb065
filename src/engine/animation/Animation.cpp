/*
 * Samples an animation's timelines at one time and writes the result into a skeleton's bones,
 * slots and drawing order. Bone and colour keys are found by binary search and interpolated
 * through the earlier key's curve, while attachments and drawing order step from key to key. Keys
 * must therefore be sorted by time.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"

namespace tikkel {
namespace {

// Index of the last key at or before `time`, or -1 before the first key.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // The search finds the first key strictly after `time`: with keys at 0, 1 and 2, time 1 gives
    // position 2 and so index 1.
    const auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Where `time` falls between key i and the next, through key i's curve.
template <class Key>
float Progress(const std::vector<Key>& keys, int i, float time) {
    // The last key has nothing to move towards, so its value holds.
    if (i + 1 >= static_cast<int>(keys.size())) return 0.0f;
    const float span = keys[i + 1].time - keys[i].time;
    if (span <= 0.0f) return 1.0f;
    return keys[i].curve.Evaluate((time - keys[i].time) / span);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void SampleBone(const BoneTimeline& timeline, float time, float& a, float& b) {
    const auto& keys = timeline.keys;
    // Before the first key both the index and t are held at 0, so the first key's values apply.
    const int i = std::max(0, KeyAt(keys, time));
    const int j = std::min(i + 1, static_cast<int>(keys.size()) - 1);
    const float t = time < keys.front().time ? 0.0f : Progress(keys, i, time);
    a = Lerp(keys[i].a, keys[j].a, t);
    b = Lerp(keys[i].b, keys[j].b, t);
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    auto& bonesNow = skeleton.bones();
    for (const BoneTimeline& timeline : bones) {
        if (timeline.keys.empty()) continue;
        Bone& bone = bonesNow[timeline.bone];
        const BoneData& setup = *bone.data;
        float a = 0.0f, b = 0.0f;
        SampleBone(timeline, time, a, b);
        switch (timeline.kind) {
            case BoneTimeline::Kind::Rotate: {
                // Blend along the shorter way round.
                float delta = std::remainder(setup.rotation + a - bone.rotation, 360.0f);
                // From 350 to 10 degrees delta is 20, not -340, so the bone turns forward.
                bone.rotation += delta * alpha;
                break;
            }
            case BoneTimeline::Kind::Translate:
                bone.x = Lerp(bone.x, setup.x + a, alpha);
                bone.y = Lerp(bone.y, setup.y + b, alpha);
                break;
            case BoneTimeline::Kind::Scale:
                bone.scaleX = Lerp(bone.scaleX, setup.scaleX * a, alpha);
                bone.scaleY = Lerp(bone.scaleY, setup.scaleY * b, alpha);
                break;
        }
    }
    auto& slotsNow = skeleton.slots();
    for (const SlotColorTimeline& timeline : colors) {
        const auto& keys = timeline.keys;
        if (keys.empty()) continue;
        const int i = std::max(0, KeyAt(keys, time));
        const int j = std::min(i + 1, static_cast<int>(keys.size()) - 1);
        const float t = time < keys.front().time ? 0.0f : Progress(keys, i, time);
        Slot& slot = slotsNow[timeline.slot];
        // The two keys are blended with each other first, then the result over the slot's current
        // colour by alpha.
        slot.color = Color::Lerp(slot.color, Color::Lerp(keys[i].color, keys[j].color, t), alpha);
    }
    if (alpha < 0.5f) return;
    for (const AttachmentTimeline& timeline : attachments) {
        const int i = KeyAt(timeline.keys, time);
        // Before its first key a timeline leaves the slot's attachment as it is.
        if (i < 0) continue;
        skeleton.SetAttachment(timeline.slot, timeline.keys[i].name);
    }
    if (const int i = KeyAt(drawOrder, time); i >= 0) skeleton.SetDrawOrder(drawOrder[i].order);
}

}  // namespace tikkel
