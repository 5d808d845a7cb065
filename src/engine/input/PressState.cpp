/*
 * Turns presses and releases into per-frame sets; a release in the same frame as its press waits
 * in releaseNextFrame_ until NextFrame.
 */
#include "engine/input/PressState.h"

namespace tikkel {

void PressState::Set(int code, bool pressed) {
    if (pressed) {
        releaseNextFrame_.erase(code);  // pressed again within the frame: still held
        if (held_.insert(code).second) down_.insert(code);
        return;
    }
    // A release without a press is ignored, so it reports no up.
    if (!held_.contains(code)) return;
    if (down_.contains(code)) {
        releaseNextFrame_.insert(code);
        return;
    }
    held_.erase(code);
    up_.insert(code);
}

void PressState::NextFrame() {
    down_.clear();
    up_.clear();
    for (int code : releaseNextFrame_) {
        held_.erase(code);
        up_.insert(code);
    }
    releaseNextFrame_.clear();
}

}  // namespace tikkel
