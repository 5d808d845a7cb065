/*
 * Turns placement calls into times on the core's timeline and leaves the bookkeeping to the core.
 * Once that core is gone or killed, the calls change nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace tikkel {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

std::shared_ptr<SequenceCore> Sequence::LockSequence() const {
    // The cast relies on the constructor taking a SequenceCore.
    return std::static_pointer_cast<SequenceCore>(Lock());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = LockSequence()) s->Insert(s->duration, tween.Lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After appending tweens of 2 and 3 seconds, this joins at 2; callbacks and intervals leave
    // that start unchanged.
    if (auto s = LockSequence()) s->Insert(s->lastStart(), tween.Lock());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto s = LockSequence()) s->Insert(at, tween.Lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative interval changes nothing, since Extend does not shorten.
    if (auto s = LockSequence()) s->Extend(s->duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = LockSequence()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto s = LockSequence()) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace tikkel
