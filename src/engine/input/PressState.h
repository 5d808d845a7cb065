#pragma once

#include <set>

namespace tikkel {

// Which keys (or buttons) are held, and which went down or up this frame. Presses are queued rather
// than sampled: a key pressed and released within one frame stays held until the next frame starts,
// so whatever reads held keys (the stick, the back key) sees a quick tap exactly as it sees a long one.
class PressState {
public:
    void Set(int code, bool pressed);
    // Starts a frame: forgets the last frame's downs and ups, then lets go of the taps it held over.
    void NextFrame();

    bool held(int code) const { return held_.contains(code); }
    bool down(int code) const { return down_.contains(code); }
    bool up(int code) const { return up_.contains(code); }

private:
    std::set<int> held_, down_, up_, releaseNextFrame_;
};

}  // namespace tikkel
