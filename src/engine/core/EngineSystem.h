#pragma once

namespace tikkel {

// A facility that plugs into the frame (input, physics, rendering, audio). The engine calls these
// hooks in frame order; a system owns whatever it needs beyond them.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameStart() {}   // before scene changes and Start: poll input, feed scripted input
    virtual void OnFixedStep() {}    // after each FixedUpdate pass: step physics, deliver contacts
    virtual void OnAfterUpdate() {}  // after Update and the frame's routines: tweens, animation
    virtual void OnRender() {}       // after LateUpdate: draw the frame
    virtual void OnFrameEnd() {}     // after end-of-frame routines, before destroyed objects are removed
};

}  // namespace tikkel
