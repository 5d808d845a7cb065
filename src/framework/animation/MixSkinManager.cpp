/*
 * Drives a skeleton's skin, rig and animation tracks through stateless helpers that work on the
 * component passed in. A skin change builds one mixed skin from the rig's data and poses the
 * skeleton at once; a rig change clears the tracks, swaps the data and then mixes the skins again.
 * Track 0 is the main animation, which the queries and the speed change look at, while higher
 * tracks hold additions that can be cleared apart from it.
 */
#include "framework/animation/MixSkinManager.h"

#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/Skin.h"

namespace tikkel {

bool MixSkinManager::SetSkinMixSkeleton(SkeletonAnimation& ske, const std::vector<std::string>& nameSkins) {
    Skeleton* skeleton = ske.skeleton();
    if (!skeleton) return false;
    Skin mix(kMixName);
    bool any = false;
    for (const std::string& name : nameSkins)
        if (const Skin* skin = skeleton->data().FindSkin(name)) {
            mix.AddSkin(*skin);
            any = true;
        }
    // With no match the mix is dropped before it reaches the skeleton, which keeps the skin and
    // pose it has.
    if (!any) return false;
    skeleton->SetSkin(std::move(mix));
    // The slots may still hold attachments of the former skin; the reset makes them take theirs
    // from the mix.
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
    return true;
}

void MixSkinManager::SetSkeletonDataAsset(SkeletonAnimation& ske, std::shared_ptr<const SkeletonData> asset,
                                          const std::vector<std::string>& skinName) {
    if (!asset) return;
    // Playing entries point at animations of the old rig, so they go before the data is swapped.
    if (ske.state()) ske.state()->ClearTracks();
    ske.SetSkeletonData(std::move(asset));
    // The result is dropped: when the new rig has none of the names, the swap still stands,
    // without a mix.
    SetSkinMixSkeleton(ske, skinName);
}

TrackEntryPtr MixSkinManager::SetAnimation(SkeletonAnimation& ske, std::string_view name, bool loop,
                                           float timeScale, Callback _callBack) {
    if (!ske.state() || !ske.HasAnimation(name)) return nullptr;
    TrackEntryPtr entry = ske.state()->SetAnimation(0, name, loop);
    if (!entry) return nullptr;
    entry->timeScale = timeScale;
    if (_callBack) entry->onComplete = std::move(_callBack);
    return entry;
}

TrackEntryPtr MixSkinManager::AddAnimation(SkeletonAnimation& ske, std::string_view animation, bool loop,
                                           int trackIndex, float timeScale, Callback _callBack) {
    if (!ske.state() || !ske.HasAnimation(animation)) return nullptr;
    TrackEntryPtr entry = ske.state()->AddAnimation(trackIndex, animation, loop);
    if (!entry) return nullptr;
    entry->timeScale = timeScale;
    if (_callBack) entry->onComplete = std::move(_callBack);
    return entry;
}

void MixSkinManager::SetAnimationStateEvent(SkeletonAnimation& ske, EventHandler handler) {
    // The state has one handler slot, so a new handler replaces the last one.
    if (ske.state()) ske.state()->onEvent = std::move(handler);
}

void MixSkinManager::ClearAllTrack(SkeletonAnimation& ske) {
    if (!ske.state()) return;
    ske.state()->ClearTracks();
    // Clearing tracks does not undo the pose they last applied, hence the reset.
    if (ske.skeleton()) ske.skeleton()->SetToSetupPose();
}

void MixSkinManager::ClearTrack(SkeletonAnimation& ske, int id) {
    if (ske.state()) ske.state()->ClearTrack(id);
}

void MixSkinManager::ClearTrackAdd(SkeletonAnimation& ske) {
    if (!ske.state()) return;
    // With three tracks this clears 2, then 1, and leaves 0 playing.
    for (int track = ske.state()->trackCount() - 1; track >= 1; --track) ske.state()->ClearTrack(track);
}

bool MixSkinManager::HasAnimation(const SkeletonAnimation& ske, std::string_view name) {
    return ske.HasAnimation(name);
}

bool MixSkinManager::IsCurrentAnimation(SkeletonAnimation& ske, std::string_view name) {
    if (!ske.state()) return false;
    const TrackEntryPtr current = ske.state()->GetCurrent(0);
    return current && current->animation && current->animation->name == name;
}

float MixSkinManager::GetDurationOfAnimation(const SkeletonAnimation& ske, std::string_view name) {
    return ske.GetDuration(name);
}

bool MixSkinManager::IsSameSkeletonDataAsset(const SkeletonAnimation& ske, const SkeletonData* dataAsset) {
    // Compares addresses, so two separately loaded copies of one rig count as different.
    return ske.skeleton() && dataAsset && &ske.skeleton()->data() == dataAsset;
}

void MixSkinManager::SetTimeScaleCurrentAnim(SkeletonAnimation& ske, float value) {
    if (!ske.state()) return;
    if (const TrackEntryPtr current = ske.state()->GetCurrent(0)) current->timeScale = value;
}

void MixSkinManager::SetOpacity(SkeletonAnimation& ske, float value) {
    if (ske.skeleton()) ske.skeleton()->color.a = value;
}

}  // namespace tikkel
