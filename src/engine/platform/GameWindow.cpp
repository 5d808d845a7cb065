/*
 * Opens the desktop window and reacts to what happens to it. The constructor subscribes to two
 * sources: an input hook, which feeds HandleEvent with keys and resizes, and a focus listener,
 * which feeds SetFocused. Both callbacks capture this, so the destructor has to remove them before
 * the object goes. The window size travels through Preferences: RememberSize stores it and the
 * next Open reads it back.
 */
#include "engine/platform/GameWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ClockHold.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/Input.h"
#include "engine/system/Preferences.h"

namespace tikkel {
namespace {
constexpr const char* kWidthKey = "window.width";
constexpr const char* kHeightKey = "window.height";
}  // namespace

SDL_Window* GameWindow::Open(const char* title, int width, int height, bool sizeGiven) {
    if (!sizeGiven) {
        // A remembered size is held to at least 320 by 240, so a stored width of 200 opens as 320.
        // A size given by the caller is used as it is.
        width = std::max(320, Preferences::GetInt(kWidthKey, kDefaultWidth));
        height = std::max(240, Preferences::GetInt(kHeightKey, kDefaultHeight));
    }
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GameWindow::GameWindow(SDL_Window* window, Input& input) : window_(window) {
    hook_ = input.AddEventHook([this](const SDL_Event& event) { return HandleEvent(event); });
    focusListener_ = AppLifecycle::AddFocusListener([this](bool focused) { SetFocused(focused); });
}

GameWindow::~GameWindow() {
    if (Input* input = Input::TryGet()) input->RemoveEventHook(hook_);
    AppLifecycle::RemoveListener(focusListener_);
    // A window destroyed while paused must let go of the clock, or game time would stay held after
    // it.
    if (paused_) ClockHold::Set(false);
}

bool GameWindow::fullscreen() const {
    // SDL's desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test also sees
    // the mode that ToggleFullscreen sets.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GameWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GameWindow::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        const SDL_Scancode key = event.key.keysym.scancode;
        const bool down = event.type == SDL_KEYDOWN;
        const bool altEnter = key == SDL_SCANCODE_RETURN && (event.key.keysym.mod & KMOD_ALT);
        if (key == SDL_SCANCODE_F11 || altEnter) {
            // Key repeat is ignored, otherwise holding the key would flip the mode back and forth.
            if (down && !event.key.repeat) ToggleFullscreen();
            // Set on the press and cleared on a release with Alt still held. If Alt goes up first,
            // the release no longer counts as Alt+Enter, and the flag makes the branch below catch
            // it.
            if (altEnter) swallowReturnUp_ = down;
            return true;
        }
        if (key == SDL_SCANCODE_RETURN && !down && swallowReturnUp_) {
            swallowReturnUp_ = false;  // Alt let go before Enter
            return true;
        }
        return false;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_) &&
        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        RememberSize();
    return false;
}

// The pause holds the clock instead of setting the time scale, so an ad card or a menu that sets and
// restores the scale while the window is behind gets its own value back.
void GameWindow::SetFocused(bool focused) {
    // Nothing to do when the pause state already fits the focus, so a repeated report does not set
    // the hold twice.
    if (focused == !paused_) return;
    paused_ = !focused;
    ClockHold::Set(paused_);
    if (AudioSystem* audio = AudioSystem::TryGet()) audio->SetPaused(paused_);
}

void GameWindow::RememberSize() {
    // Fullscreen and maximized sizes are skipped, which keeps the last ordinary windowed size in
    // the preferences.
    if (fullscreen() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == Preferences::GetInt(kWidthKey) && h == Preferences::GetInt(kHeightKey)) return;
    Preferences::SetInt(kWidthKey, w);
    Preferences::SetInt(kHeightKey, h);
}

void GameWindow::OnFrameStart() {
    // Mouse positions arrive in window points; drawing happens in pixels.
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // The size check avoids dividing by zero. A window of 1280 by 720 points with 2560 by 1440
    // pixels gives a scale of 2 on both axes.
    if (Input* input = Input::TryGet(); input && w > 0 && h > 0)
        input->SetPixelScale(
            {static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h)});
}

}  // namespace tikkel
