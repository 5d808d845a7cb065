#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace tikkel {

// A handle to a running tween: settings chain (`tween::Scale(t, 1.2f, 0.5f).SetEase(Ease::Linear).SetLoops(2,
// LoopType::Yoyo)`), and every call is harmless once the tween has finished or been killed.
// A tween starts on its own; it may be placed in a sequence in the frame it was made.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    Tween& SetEase(Ease ease);
    // loops: how many times it plays, -1 for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // On real time: keeps running while the game's time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The duration given is a speed, in units a second; the length follows from the distance.
    Tween& SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the value at start.
    Tween& SetRelative(bool relative = true);
    // What kill-by-target knows it by; with `liveness`, it also stops once that object is destroyed.
    Tween& SetTarget(const void* key, Object* liveness = nullptr);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Not killed and not finished.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause();
    void Play();
    // From the beginning again, delay included.
    void Restart();
    // Moves to that many seconds from the start (delay included) and stays playing from there.
    Tween& Goto(float seconds);
    // Jumps to the end and finishes (OnComplete runs).
    void Complete();
    void Kill(bool complete = false);
    // Seconds since it was made (delay included), and its full length.
    double Elapsed() const;
    double Duration() const;

    TweenCore* core() const { return core_.lock().get(); }
    std::shared_ptr<TweenCore> Lock() const;

private:
    std::weak_ptr<TweenCore> core_;
};

}  // namespace tikkel
