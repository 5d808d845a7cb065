#pragma once

namespace tikkel {

// SDL and its image and font libraries, started for the life of this object. Headless, SDL is told
// to use its dummy video and audio drivers, so nothing looks for a display or a sound card.
class SdlRuntime {
public:
    explicit SdlRuntime(bool headless);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool ok() const { return ok_; }
    bool headless() const { return headless_; }

    // For the end of the process: the sound device is paused and left open for the process's exit
    // to close, so quitting does not wait on the audio thread (closing lets it play out two more
    // buffers first, about 60 ms). Everything else still shuts down in order.
    static void LeaveAudioToProcessExit(bool leave = true) { audioLeftToExit_ = leave; }
    static bool audioLeftToExit() { return audioLeftToExit_; }

private:
    static inline bool audioLeftToExit_ = false;

    bool ok_ = false;
    bool headless_;
};

}  // namespace tikkel
