#pragma once

#include "engine/math/Vector2.h"

namespace tikkel {

// A mouse button or a finger, in output pixels (origin top-left, y down).
struct Pointer {
    static constexpr int kMouse = 0;      // the mouse's left button; fingers count up from 1
    static constexpr int kScripted = 64;  // the finger a script's drags and taps at a place put down

    int id = kMouse;
    Vector2 position;
    Vector2 pressPosition;  // where it went down
    bool held = false;      // down now
    bool down = false;      // went down this frame
    bool up = false;        // went up this frame
};

}  // namespace tikkel
