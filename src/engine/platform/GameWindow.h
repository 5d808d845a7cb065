#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"

struct SDL_Window;
union SDL_Event;

namespace tikkel {

class Input;

// The desktop window's behaviour: F11 and Alt+Enter toggle fullscreen (the keys never reach the
// game), the windowed size is remembered between runs, and losing focus pauses game time and audio
// until the window is back in front.
class GameWindow : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    // The most frames a second the window loop draws, whatever the display's refresh: a driver without
    // vsync never spins the processor flat out, and battery saving halves it.
    static constexpr int kFrameCap = 60;
    static constexpr int kBatteryFrameCap = 30;
    static inline int frameCap = kFrameCap;

    // Opens the window at the given size, or at the size remembered from the last run when none is given.
    static SDL_Window* Open(const char* title, int width, int height, bool sizeGiven);

    GameWindow(SDL_Window* window, Input& input);
    ~GameWindow() override;

    bool fullscreen() const;
    void ToggleFullscreen();
    bool paused() const { return paused_; }
    // Handles the window's own keys and events; true when the game must not see the event.
    bool HandleEvent(const SDL_Event& event);
    void OnFrameStart() override;

private:
    void SetFocused(bool focused);
    void RememberSize();

    SDL_Window* window_;
    int hook_ = 0;
    int focusListener_ = 0;
    bool paused_ = false;
    bool swallowReturnUp_ = false;
};

}  // namespace tikkel
