#include <SDL.h>

#include <cstdio>

#include "app/GameLoops.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace tikkel {

int RunWindow(Engine& engine, const AppOptions& options) {
    SDL_Window* window = SDL_CreateWindow("Tikkel Nights", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    std::string error = window ? "" : SDL_GetError();
    auto device = window ? RenderDevice::CreateForWindow(window, true, error) : nullptr;
    if (!device) {
        std::fprintf(stderr, "tikkel: cannot open a window (%s); try --headless\n", error.c_str());
        return 1;
    }
    RenderSystem* render = engine.AddSystem(std::make_unique<RenderSystem>(std::move(device)));
    StartSceneFrames startFrames;
    bool screenshotRequested = false;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.quitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) engine.Quit(0);
        const Uint64 now = SDL_GetPerformanceCounter();
        engine.Step(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        startFrames.Frame(engine);
        if (options.screenshot && !screenshotRequested && startFrames.settled()) {
            render->RequestCapture(*options.screenshot);
            screenshotRequested = true;
        }
    }
    return engine.exitCode();
}

}  // namespace tikkel
