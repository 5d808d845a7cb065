#pragma once

namespace tikkel {

// Holds the game clock while the window is in the background: game time stands still whatever the time
// scale says, and the scale itself is left alone, so whatever set it (an ad card that froze the game, a
// pause menu) still finds its own value and gives back the one it found, in whichever order the window
// and it come and go.
class ClockHold {
public:
    static bool held() { return held_; }
    static void Set(bool held) { held_ = held; }

private:
    static inline bool held_ = false;
};

}  // namespace tikkel
