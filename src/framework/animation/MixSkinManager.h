#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/TrackEntry.h"

namespace tikkel {

class SkeletonAnimation;
class SkeletonData;

// Skin mixing and animation playing for the skeletons outside the night match's characters: the bots'
// speech bubbles, the run's characters, the loading cover, popups and mini-task portraits. It sits
// below every subsystem so the mini-tasks reach it too. A skeleton drawn in the world and one drawn
// in a UI rectangle (SkeletonGraphic) are the same SkeletonAnimation, so each call serves both.
// Every call tolerates a skeleton that is not loaded yet and does nothing then.
class MixSkinManager {
public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const SkeletonEvent&)>;
    static constexpr const char* kMixName = "Mix";

    // Shows a skin named "Mix" built from the named skins in order (names the rig lacks are skipped),
    // with the slots back in the set-up pose and the bones posed at once. False when none was found.
    static bool SetSkinMixSkeleton(SkeletonAnimation& ske, const std::vector<std::string>& nameSkins);
    // Swaps the rig and shows the named skins mixed on it.
    static void SetSkeletonDataAsset(SkeletonAnimation& ske, std::shared_ptr<const SkeletonData> asset,
                                     const std::vector<std::string>& skinName);
    // Plays on track 0 when the rig has the animation; `_callBack` runs at every completion.
    static TrackEntryPtr SetAnimation(SkeletonAnimation& ske, std::string_view name, bool loop,
                                      float timeScale, Callback _callBack = {});
    static TrackEntryPtr AddAnimation(SkeletonAnimation& ske, std::string_view animation, bool loop,
                                      int trackIndex, float timeScale, Callback _callBack = {});
    static void SetAnimationStateEvent(SkeletonAnimation& ske, EventHandler handler);
    static void ClearAllTrack(SkeletonAnimation& ske);
    static void ClearTrack(SkeletonAnimation& ske, int id);
    // Clears every track but the first.
    static void ClearTrackAdd(SkeletonAnimation& ske);
    static bool HasAnimation(const SkeletonAnimation& ske, std::string_view name);
    static bool IsCurrentAnimation(SkeletonAnimation& ske, std::string_view name);
    static float GetDurationOfAnimation(const SkeletonAnimation& ske, std::string_view name);
    static bool IsSameSkeletonDataAsset(const SkeletonAnimation& ske, const SkeletonData* dataAsset);
    static void SetTimeScaleCurrentAnim(SkeletonAnimation& ske, float value);
    static void SetOpacity(SkeletonAnimation& ske, float value);
};

}  // namespace tikkel
