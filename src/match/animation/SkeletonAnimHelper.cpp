/*
 * Forwards playback and skin calls to a skeleton's animation state after checking that the state
 * exists. Starting or queueing an animation also checks that the rig has it, then sets speed and
 * completion callback on the track entry that comes back. The class keeps no state of its own, so
 * everything lasting lives in the skeleton passed in.
 */
#include "match/animation/SkeletonAnimHelper.h"

#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"

namespace tikkel {

void SkeletonAnimHelper::MixSkin(SkeletonAnimation& ske, const std::vector<std::string>& path_skin) {
    if (ske.valid()) ske.MixSkins(path_skin);
}

void SkeletonAnimHelper::SetSkeletonDataAsset(SkeletonAnimation& ske,
                                              std::shared_ptr<const SkeletonData> dataAsset,
                                              std::string_view skinName) {
    // The tracks are emptied while the old data is still in place, so no entry started on it
    // carries over to the new data.
    if (ske.state()) ske.state()->ClearTracks();
    ske.SetSkeletonData(std::move(dataAsset), skinName);
}

TrackEntryPtr SkeletonAnimHelper::PlayAnim(SkeletonAnimation& ske, int trackIndex, std::string_view name,
                                           bool isLoop, float timeScale, Callback callBack) {
    if (!ske.state() || !ske.HasAnimation(name)) return nullptr;
    TrackEntryPtr entry = ske.state()->SetAnimation(trackIndex, name, isLoop);
    if (!entry) return nullptr;
    entry->timeScale = timeScale;
    // An empty callback is not assigned, so the entry keeps the onComplete it came with.
    if (callBack) entry->onComplete = std::move(callBack);
    return entry;
}

TrackEntryPtr SkeletonAnimHelper::AddAnimation(SkeletonAnimation& ske, std::string_view animRef, bool isLoop,
                                               int trackIndex, float timeScale, Callback callBack,
                                               float delay) {
    if (!ske.state() || !ske.HasAnimation(animRef)) return nullptr;
    TrackEntryPtr entry = ske.state()->AddAnimation(trackIndex, animRef, isLoop, delay);
    if (!entry) return nullptr;
    entry->timeScale = timeScale;
    if (callBack) entry->onComplete = std::move(callBack);
    return entry;
}

void SkeletonAnimHelper::ClearTrack(SkeletonAnimation& ske, int trackIndex) {
    if (ske.state()) ske.state()->ClearTrack(trackIndex);
}

void SkeletonAnimHelper::ClearAllTrack(SkeletonAnimation& ske) {
    if (!ske.state()) return;
    ske.state()->ClearTracks();
    // Clearing the tracks stops playback, and the setup pose then undoes what they left on the
    // bones. ClearTrack leaves the pose alone.
    if (ske.skeleton()) ske.skeleton()->SetToSetupPose();
}

float SkeletonAnimHelper::GetDurationOfAnimation(const SkeletonAnimation& ske, std::string_view name) {
    return ske.GetDuration(name);
}

bool SkeletonAnimHelper::IsCurrentAnimation(SkeletonAnimation& ske, std::string_view name) {
    // Looks at track 0 alone; an animation playing on a higher track gives false, as does an empty
    // track.
    if (!ske.state()) return false;
    const TrackEntryPtr current = ske.state()->GetCurrent(0);
    return current && current->animation && current->animation->name == name;
}

}  // namespace tikkel
