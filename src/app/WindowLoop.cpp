/*
 * Opens the window and its render device, hands them to the engine's systems and steps the engine
 * with measured wall time. Each pass sleeps off what is left of the frame cap's budget, then asks
 * for the screenshot once the start scene has settled.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/GameLoops.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/AppIdentity.h"

namespace tikkel {

int RunWindow(Engine& engine, const AppOptions& options, const ScriptRunner* script) {
    SDL_Window* window =
        GameWindow::Open(AppIdentity::Get().title.c_str(), options.width, options.height, options.sizeGiven);
    // Read straight away, before another SDL call can replace the message.
    std::string error = window ? "" : SDL_GetError();
    auto device = window ? RenderDevice::CreateForWindow(window, true, error) : nullptr;
    if (!device) {
        std::fprintf(stderr, "tikkel: cannot open a window (%s); try --headless\n", error.c_str());
        return 1;
    }
    // The Input system is dereferenced unchecked, so the engine must already have it when this
    // runs.
    engine.AddSystem(std::make_unique<GameWindow>(window, *engine.GetSystem<Input>()));
    RenderSystem* render = engine.AddSystem(std::make_unique<RenderSystem>(std::move(device)));
    StartSceneFrames startFrames;
    bool screenshotRequested = false;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.quitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from one pass's start to the next, so it includes the sleeps of the pass
        // before.
        engine.Step(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        startFrames.Frame(engine);
        if (script && script->finished()) break;
        // A minimised window presents without waiting for vsync: do not spin.
        if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) SDL_Delay(20);
        // Counts the 20 ms delay above, so at a cap of 60 a hidden window does not sleep twice.
        const double frameSeconds = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                                    static_cast<double>(SDL_GetPerformanceFrequency());
        // The floor of 1 prevents a division by zero. At a cap of 60 the budget is 16.7 ms, so a 5
        // ms frame sleeps 11 ms, the fraction being cut off.
        const double budget = 1.0 / std::max(1, GameWindow::frameCap);
        if (frameSeconds < budget) SDL_Delay(static_cast<Uint32>((budget - frameSeconds) * 1000.0));
        if (options.screenshot && !screenshotRequested && startFrames.settled()) {
            render->RequestCapture(*options.screenshot);
            screenshotRequested = true;
        }
    }
    return ScriptExitCode(engine, script);
}

}  // namespace tikkel
