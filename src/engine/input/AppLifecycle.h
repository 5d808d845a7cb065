#pragma once

#include <functional>

union SDL_Event;

namespace tikkel {

// The application's focus and pause as the platform reports them: the window coming to the front or
// losing it, and the window minimised (or a phone app sent to the background) and back. Everything that
// reacts to them — the pause of game time, popups, analytics — listens here, so they agree on what
// happened.
class AppLifecycle {
public:
    using Listener = std::function<void(bool)>;

    // Listeners are called in the order they were added; the id removes one.
    static int AddFocusListener(Listener listener);
    static int AddPauseListener(Listener listener);
    static void RemoveListener(int id);

    // Reads one platform event (the input system hands over every event it sees, injected ones too).
    static void HandleEvent(const SDL_Event& event);
    static bool focused() { return focused_; }
    static bool paused() { return paused_; }

private:
    static void Report(bool isFocus, bool value);

    static inline bool focused_ = true;
    static inline bool paused_ = false;
};

}  // namespace tikkel
