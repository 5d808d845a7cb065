#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace tikkel {

class SequenceCore;

// A handle to a sequence: tweens and callbacks on one timeline that loops, eases and is killed as one.
// Placing a tween hands it over: from then on only the sequence drives it (its length must be known, so
// a speed-based setting is dropped and endless loops are not allowed).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween placed.
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the start of the sequence.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> LockSequence() const;
};

}  // namespace tikkel
