/*
 * Turns SDL application and window events into two signals, focus and pause, and passes them to
 * listeners. HandleEvent maps an event to a signal and a value, then Report updates the stored
 * state and calls the listeners of that kind. Both kinds share one list and one id counter, so
 * RemoveListener needs only the id.
 */
#include "engine/input/AppLifecycle.h"

#include <SDL.h>

#include <vector>

namespace tikkel {

namespace {

struct Entry {
    int id;
    bool isFocus;
    AppLifecycle::Listener listener;
};

std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

int nextId = 1;

int Add(bool isFocus, AppLifecycle::Listener listener) {
    Listeners().push_back({nextId, isFocus, std::move(listener)});
    return nextId++;
}

}  // namespace

int AppLifecycle::AddFocusListener(Listener listener) {
    return Add(true, std::move(listener));
}

int AppLifecycle::AddPauseListener(Listener listener) {
    return Add(false, std::move(listener));
}

void AppLifecycle::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const Entry& entry) { return entry.id == id; });
}

void AppLifecycle::HandleEvent(const SDL_Event& event) {
    // Application events are not window events, so they are handled before the type check below.
    // Going to the background and being minimised both mean paused.
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return Report(false, true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return Report(false, false);
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Report(true, true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Report(true, false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Report(false, true);
        case SDL_WINDOWEVENT_RESTORED:
            return Report(false, false);
        default:
            // Other window events, such as moves and resizes, change neither signal.
            return;
    }
}

// Pause reports that repeat the current state are dropped, so a background event followed by a
// minimise tells listeners once. Focus reports are passed on even when the value is the same. The
// state is stored before any listener runs.
void AppLifecycle::Report(bool isFocus, bool value) {
    // A window is also "restored" from maximised: only a restore after a minimise ends a pause.
    if (!isFocus && paused_ == value) return;
    (isFocus ? focused_ : paused_) = value;
    // A copy: a listener may add or remove listeners while being told.
    const std::vector<Entry> listeners = Listeners();
    // A listener removed during this loop is still called from the copy, so what it captured must
    // stay valid until the loop ends; one added now first hears the next report.
    for (const Entry& entry : listeners)
        if (entry.isFocus == isFocus) entry.listener(value);
}

}  // namespace tikkel
