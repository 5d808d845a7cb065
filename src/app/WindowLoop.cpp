#include <SDL.h>

#include <cstdio>

#include "app/GameLoops.h"
#include "engine/core/Engine.h"

namespace tikkel {

int RunWindow(Engine& engine, const AppOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tikkel: cannot open a window (%s); try --headless\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Tikkel Nights", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!window || !renderer) {
        std::fprintf(stderr, "tikkel: cannot open a window (%s); try --headless\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.quitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) engine.Quit(0);
        const Uint64 now = SDL_GetPerformanceCounter();
        engine.Step(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        // The night sky of the office block until the renderer draws the scenes.
        SDL_SetRenderDrawColor(renderer, 0x1b, 0x16, 0x3a, 0xff);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return engine.exitCode();
}

}  // namespace tikkel
