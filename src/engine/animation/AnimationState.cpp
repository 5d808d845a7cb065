/*
 * Plays queued and cross-fading animations on tracks and poses a skeleton from them. Update moves
 * each track's time and hands over to queued entries; Apply turns the resulting times into a pose.
 * Starts, events, completions and ends are collected in one pending list, and Drain delivers them
 * after the tracks have been changed. An entry that ends also notes the slots and drawing order
 * its animation touches, so that the next Apply can put them back.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/animation/Skeleton.h"

namespace tikkel {

float TrackEntry::AnimationTime() const {
    const float d = duration();
    if (d <= 0.0f) return 0.0f;
    // With a duration of 2, track time 5 samples a looping entry at 1 and holds any other at 2.
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    assert(data_);
}

TrackEntryPtr AnimationState::NewEntry(int track, const Animation* animation, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->trackIndex = track;
    entry->loop = loop;
    return entry;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    return SetAnimation(track, data_->FindAnimation(name), loop);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    assert(track >= 0);
    if (!animation) return nullptr;
    TrackEntryPtr entry = NewEntry(track, animation, loop);
    MakeCurrent(track, entry, true);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    return AddAnimation(track, data_->FindAnimation(name), loop, delay);
}

TrackEntryPtr AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
    assert(track >= 0);
    if (!animation) return nullptr;
    TrackEntryPtr entry = NewEntry(track, animation, loop);
    TrackEntryPtr last = GetCurrent(track);
    if (!last) {
        entry->delay = std::max(0.0f, delay);
        MakeCurrent(track, entry, false);
        Drain();
        return entry;
    }
    while (last->next) last = last->next;
    // Counted from the end of the entry before, so after a 1-second animation a delay of -0.2
    // takes over at 0.8.
    entry->delay = delay;
    last->next = entry;
    return entry;
}

void AnimationState::MakeCurrent(int track, TrackEntryPtr entry, bool mix) {
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    TrackEntryPtr previous = std::move(tracks_[track]);
    if (previous) {
        previous->next = nullptr;  // a replaced entry's queue never plays
        // An entry still waiting out its delay has not shown a pose, so it is neither faded from
        // nor given an End.
        if (mix && previous->started) {
            entry->mixDuration = GetMix(previous->animation, entry->animation);
            if (entry->mixDuration > 0.0f) {
                // Keeps one fade source per track; otherwise quick successive changes would build
                // a chain of old entries.
                previous->mixingFrom = nullptr;
                entry->mixingFrom = previous;
            }
        }
        if (previous->started) Queue(Kind::End, previous);
    }
    tracks_[track] = entry;
    if (entry->delay <= 0.0f) {
        entry->started = true;
        Queue(Kind::Start, entry);
    }
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track]) return;
    TrackEntryPtr entry = std::move(tracks_[track]);
    entry->next = nullptr;
    entry->mixingFrom = nullptr;
    if (entry->started) Queue(Kind::End, entry);
    Drain();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks_.clear();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track];
}

void AnimationState::Update(float delta) {
    delta *= timeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntryPtr entry = tracks_[i];
        if (!entry) continue;
        float remaining = delta;  // seconds of the state's time still to spend on this track
        while (true) {
            const float speed = entry->timeScale;
            if (entry->delay > 0.0f) {
                // The delay is counted in the entry's own scaled time, so at speed 2 a delay of 1
                // uses up half a second of `remaining`.
                const float waited = remaining * speed;
                if (waited < entry->delay || speed <= 0.0f) {
                    entry->delay -= waited;
                    break;
                }
                remaining -= entry->delay / speed;
                entry->delay = 0.0f;
                entry->started = true;
                Queue(Kind::Start, entry);
            }
            const float step = remaining * speed;
            const TrackEntryPtr next = entry->next;
            // Measured in the current entry's track time, so with no delay a looping entry hands
            // over after one pass; if it is already further on, the switch comes at once.
            const float switchAt = next ? std::max(0.0f, entry->duration() + next->delay) : 0.0f;
            if (!next || entry->trackTime + step < switchAt) {
                Advance(entry, step);
                break;
            }
            // The queued entry takes over part-way through this step and gets the rest of it.
            const float used = std::max(0.0f, switchAt - entry->trackTime);
            // With trackTime 0.9, switchAt 1 and step 0.3 at speed 1, used is 0.1 and the next
            // entry gets 0.2.
            Advance(entry, used);
            remaining = speed > 0.0f ? std::max(0.0f, remaining - used / speed) : remaining;
            // switchAt already counted this delay; clearing it makes MakeCurrent start the entry
            // now.
            next->delay = 0.0f;
            MakeCurrent(static_cast<int>(i), next, true);
            entry = next;
        }
        if (const TrackEntryPtr& from = entry->mixingFrom) {
            // The outgoing entry only has its time moved, without Advance, so its events and
            // completions no longer fire.
            from->trackTime += delta * from->timeScale;
            entry->mixTime += delta * entry->timeScale;
            if (entry->mixTime >= entry->mixDuration) entry->mixingFrom = nullptr;
        }
    }
    Drain();
}

void AnimationState::Advance(const TrackEntryPtr& entry, float step) {
    const float from = entry->trackTime, to = from + step;
    // A step covers the times after `from` up to and including `to`, so a key on the border of two
    // steps fires once; the first advance also includes its start, which lets keys at 0 fire.
    const bool includeFrom = !std::exchange(entry->timeZeroDone, true);
    entry->trackTime = to;
    const float d = entry->duration();
    const auto& keys = entry->animation->events;
    const auto fire = [&](float base, float lo, float hi) {
        for (const EventKey& key : keys) {
            const float t = base + key.time;
            if ((t > lo || (includeFrom && t == lo)) && t <= hi) {
                const EventData& ev = data_->events[key.event];
                Queue(Kind::Event, entry, {&ev, key.time, key.intValue, key.floatValue, key.stringValue});
            }
        }
    };
    if (!entry->loop || d <= 0.0f) {
        fire(0.0f, std::min(from, d), std::min(to, d));
        // Completes once, on the step that reaches d; an animation of zero length completes on its
        // first advance.
        if ((from < d || (includeFrom && d <= 0.0f)) && to >= d) Queue(Kind::Complete, entry);
        return;
    }
    // Every loop passed in this step gets its events and its completion, in time order.
    const auto first = static_cast<long long>(std::floor(from / d));
    const auto last = static_cast<long long>(std::floor(to / d));
    // With d = 2, from = 1.5 and to = 4.5, k runs from 0 to 2 and completions are queued for 2 and
    // 4.
    for (long long k = first; k <= last; ++k) {
        const float base = static_cast<float>(k) * d;
        fire(base, from, to);
        const float end = base + d;
        if (end > from && end <= to) Queue(Kind::Complete, entry);
    }
}

// Bones are not noted because Apply resets them every time; slots and drawing order keep their
// state between calls, so they wait here for the next Apply.
void AnimationState::ForgetPose(const TrackEntry& entry) {
    for (const AttachmentTimeline& t : entry.animation->attachments) slotsToReset_.push_back(t.slot);
    for (const SlotColorTimeline& t : entry.animation->colors) slotsToReset_.push_back(t.slot);
    if (!entry.animation->drawOrder.empty()) resetDrawOrder_ = true;
}

void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    for (const int slot : slotsToReset_) skeleton.SetSlotToSetupPose(slot);
    slotsToReset_.clear();
    if (std::exchange(resetDrawOrder_, false)) skeleton.SetDrawOrder({});
    for (const TrackEntryPtr& entry : tracks_) {
        if (!entry || entry->delay > 0.0f) continue;
        const TrackEntryPtr& from = entry->mixingFrom;
        if (!from) {
            entry->animation->Apply(skeleton, entry->AnimationTime(), 1.0f);
            continue;
        }
        // A cross-fade: both poses are made from the pose so far, then blended bone by bone.
        auto& bones = skeleton.bones();
        // Kept so the incoming animation also starts from the lower tracks' pose; otherwise bones
        // that only the outgoing one moves would hold until the fade ended, then snap.
        const std::vector<Bone> below = bones;
        from->animation->Apply(skeleton, from->AnimationTime(), 1.0f);
        const std::vector<Bone> fromPose = bones;
        bones = below;
        // Slots and drawing order are not faded: the incoming animation overwrites what the
        // outgoing one set, wherever it has keys.
        entry->animation->Apply(skeleton, entry->AnimationTime(), 1.0f);
        const float alpha = std::min(1.0f, entry->mixTime / entry->mixDuration);
        for (size_t i = 0; i < bones.size(); ++i) {
            Bone& b = bones[i];
            const Bone& f = fromPose[i];
            b.rotation = f.rotation + std::remainder(b.rotation - f.rotation, 360.0f) * alpha;
            b.x = f.x + (b.x - f.x) * alpha;
            b.y = f.y + (b.y - f.y) * alpha;
            b.scaleX = f.scaleX + (b.scaleX - f.scaleX) * alpha;
            b.scaleY = f.scaleY + (b.scaleY - f.scaleY) * alpha;
        }
    }
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
    const Animation* a = data_->FindAnimation(from);
    const Animation* b = data_->FindAnimation(to);
    if (a && b) mixes_[{a, b}] = duration;
}

float AnimationState::GetMix(const Animation* from, const Animation* to) const {
    // The pair is ordered: a fade set from one animation to another does not cover the way back,
    // which uses defaultMix.
    const auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix : it->second;
}

void AnimationState::Queue(Kind kind, const TrackEntryPtr& entry, SkeletonEvent event) {
    if (kind == Kind::End) {
        entry->ended = true;
        ForgetPose(*entry);
    }
    pending_.push_back({kind, entry, std::move(event)});
}

void AnimationState::Drain() {
    // A handler that changes animations comes back here; the outer loop rereads the list's size
    // each turn, so it delivers the new messages after those already waiting.
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Moved out first, since a handler may append to pending_ and make it reallocate.
        Pending p = std::move(pending_[i]);
        TrackEntry& e = *p.entry;
        switch (p.kind) {
            case Kind::Start:
                if (e.onStart) e.onStart(e);
                if (onStart) onStart(e);
                break;
            case Kind::Complete:
                if (e.onComplete) e.onComplete(e);
                if (onComplete) onComplete(e);
                break;
            case Kind::End:
                if (e.onEnd) e.onEnd(e);
                if (onEnd) onEnd(e);
                break;
            case Kind::Event:
                if (e.onEvent) e.onEvent(e, p.event);
                if (onEvent) onEvent(e, p.event);
                break;
        }
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace tikkel
