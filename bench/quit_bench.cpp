// Quitting: what the sound system's shutdown adds to the end of the game, on SDL's dummy sound driver
// (a sound card's driver waits the same way). Closing the device lets SDL's audio thread play out two
// more buffers; the game leaves the device to the process's exit instead.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"

namespace tikkel {
namespace {

// One iteration: sound opened, a moment of sound mixed, then the audio system and SDL shut down as
// the game does at its end, timed from the end of the last frame to the last shutdown step.
void ShutDown(benchmark::State& state, bool leaveToExit) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<SdlRuntime> sdl(std::in_place, true);
        auto engine = std::make_unique<Engine>();
        engine->AddSystem(std::make_unique<AudioSystem>());
        SDL_Delay(50);
        state.ResumeTiming();
        SdlRuntime::LeaveAudioToProcessExit(leaveToExit);
        engine.reset();
        sdl.reset();
        state.PauseTiming();
        if (leaveToExit) {
            // What the process's exit would do, so the next iteration starts from nothing.
            Mix_CloseAudio();
            SDL_Quit();
            SdlRuntime::LeaveAudioToProcessExit(false);
        }
        state.ResumeTiming();
    }
}

void BM_QuitClosingTheSoundDevice(benchmark::State& state) {
    ShutDown(state, false);
}
BENCHMARK(BM_QuitClosingTheSoundDevice)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_QuitLeavingTheSoundDeviceToExit(benchmark::State& state) {
    ShutDown(state, true);
}
BENCHMARK(BM_QuitLeavingTheSoundDeviceToExit)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tikkel
