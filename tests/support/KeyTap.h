#pragma once

#include <SDL.h>

namespace tikkel::test {

// A key pressed and released before the next frame reads its events, as a quick tap on a keyboard.
inline void PushKeyTap(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

}  // namespace tikkel::test
