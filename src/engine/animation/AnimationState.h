#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/TrackEntry.h"

namespace tikkel {

class Skeleton;
class SkeletonData;

// Plays animations of one rig on numbered tracks; higher tracks are applied over lower ones. Each
// track has a current entry and a queue. Callbacks (per entry, then for the whole state) are run
// after the state's own bookkeeping, so a handler may set, add or clear animations.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces the track's entry (and its queue); the state's onStart hears of it at once, the entry's
    // own callbacks from then on. Null, with nothing changed, when the rig has no animation of that name.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr SetAnimation(int track, const Animation* animation, bool loop);
    // Queues an animation after the last one on the track; on an empty track it starts after `delay`.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    TrackEntryPtr AddAnimation(int track, const Animation* animation, bool loop, float delay = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryPtr GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by `delta` seconds (times the state's and each entry's time scale),
    // firing events, completions and queued starts in time order.
    void Update(float delta);
    // Poses the skeleton: bones start from the set-up pose, slots that an animation no longer playing
    // had changed go back to theirs, then every track is applied in order.
    void Apply(Skeleton& skeleton);

    // Cross-fade seconds when one animation replaces another on a track.
    void SetMix(std::string_view from, std::string_view to, float duration);
    float GetMix(const Animation* from, const Animation* to) const;
    float defaultMix = 0.0f;
    float timeScale = 1.0f;

    TrackEntry::Callback onStart;
    TrackEntry::Callback onComplete;
    TrackEntry::Callback onEnd;
    TrackEntry::EventCallback onEvent;

    const SkeletonData& data() const { return *data_; }

private:
    enum class Kind { Start, Complete, End, Event };
    struct Pending {
        Kind kind;
        TrackEntryPtr entry;
        SkeletonEvent event;
    };

    TrackEntryPtr NewEntry(int track, const Animation* animation, bool loop) const;
    void MakeCurrent(int track, TrackEntryPtr entry, bool mix);
    void Advance(const TrackEntryPtr& entry, float step);
    void Queue(Kind kind, const TrackEntryPtr& entry, SkeletonEvent event = {});
    void Drain();
    void ForgetPose(const TrackEntry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
    std::vector<Pending> pending_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    std::vector<int> slotsToReset_;
    bool resetDrawOrder_ = false;
    bool draining_ = false;
};

}  // namespace tikkel
