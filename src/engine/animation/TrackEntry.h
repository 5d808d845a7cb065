#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonEvent.h"

namespace tikkel {

// One animation played on a track of an AnimationState: its place in time, its speed, what comes
// after it and the callbacks for its life. Handles stay valid after the entry has ended.
struct TrackEntry {
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    const Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1.0f;
    // While current: seconds still to wait before it starts. While queued: seconds after the end of
    // the previous entry's first play-through at which it takes over (negative starts it earlier).
    float delay = 0.0f;
    float trackTime = 0.0f;  // seconds of this animation played, loops unwrapped
    float mixDuration = 0.0f;
    float mixTime = 0.0f;
    std::shared_ptr<TrackEntry> mixingFrom;
    std::shared_ptr<TrackEntry> next;

    Callback onStart;     // became the track's current entry
    Callback onComplete;  // reached the end of the animation: once, or at the end of every loop
    Callback onEnd;       // replaced, cleared or ended
    EventCallback onEvent;

    float duration() const { return animation ? animation->duration : 0.0f; }
    // The time the animation is sampled at.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= duration(); }

    bool started = false;       // its start has been announced
    bool timeZeroDone = false;  // events keyed at time zero have fired
    bool ended = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace tikkel
