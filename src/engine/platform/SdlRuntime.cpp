/*
 * Starts SDL with its image and font libraries and shuts them down in reverse order, provided that
 * SDL itself started.
 */
#include "engine/platform/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "engine/system/Log.h"

namespace tikkel {

SdlRuntime::SdlRuntime(bool headless) : headless_(headless) {
    if (headless) {
        // The driver variables must be in place before SDL_Init, which picks the video driver from
        // them.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Headless runs stop on a signal at once; a window turns Ctrl+C into a normal quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    ok_ = true;
}

SdlRuntime::~SdlRuntime() {
    if (!ok_) return;
    TTF_Quit();
    IMG_Quit();
    // Quits the subsystems that are running now, with the audio bit masked out; SDL_Quit would
    // close audio too.
    if (audioLeftToExit_)
        SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~SDL_INIT_AUDIO);
    else
        SDL_Quit();
}

}  // namespace tikkel
