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

private:
    bool ok_ = false;
    bool headless_;
};

}  // namespace tikkel
