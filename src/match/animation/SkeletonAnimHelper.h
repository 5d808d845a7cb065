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

// The thin layer the night-match characters, monsters, decoys and portraits play animations and
// mix skins through. Every call tolerates a skeleton that is not loaded yet and does nothing then.
class SkeletonAnimHelper {
public:
    using Callback = std::function<void(TrackEntry&)>;

    // Shows a skin named "mix" built from the named skins, in order; names the rig lacks are skipped.
    static void MixSkin(SkeletonAnimation& ske, const std::vector<std::string>& path_skin);
    static void SetSkeletonDataAsset(SkeletonAnimation& ske, std::shared_ptr<const SkeletonData> dataAsset,
                                     std::string_view skinName);
    // Plays the animation when the rig has it; `callBack` runs at every completion. Null when missing.
    static TrackEntryPtr PlayAnim(SkeletonAnimation& ske, int trackIndex, std::string_view name, bool isLoop,
                                  float timeScale, Callback callBack = {});
    static TrackEntryPtr AddAnimation(SkeletonAnimation& ske, std::string_view animRef, bool isLoop,
                                      int trackIndex, float timeScale, Callback callBack = {},
                                      float delay = 0.0f);
    static void ClearTrack(SkeletonAnimation& ske, int trackIndex);
    static void ClearAllTrack(SkeletonAnimation& ske);
    static float GetDurationOfAnimation(const SkeletonAnimation& ske, std::string_view name);
    static bool IsCurrentAnimation(SkeletonAnimation& ske, std::string_view name);
};

}  // namespace tikkel
