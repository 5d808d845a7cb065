// A whole race night (the player's tikkel and 14 bots with the computer playing, three monsters)
// simulated headless without drawing, from the start of its countdown to its result. The clock counts
// only the night itself, not the splash, home screen and side choice before it.
#include <benchmark/benchmark.h>

#include "NightSimulation.h"

namespace tikkel {
namespace {

void BM_RaceNight(benchmark::State& state) {
    uint64_t seed = 1;
    double frames = 0.0, gameSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        const NightOutcome outcome = SimulateNight({.night = 4, .seed = seed++, .limitSeconds = 45.0});
        if (!outcome.error.empty()) return state.SkipWithError(outcome.error.c_str());
        state.SetIterationTime(outcome.wallSeconds);
        frames += outcome.frames;
        gameSeconds += outcome.secondsToResult;
        wallSeconds += outcome.wallSeconds;
    }
    state.counters["frame_us"] = frames > 0 ? wallSeconds / frames * 1e6 : 0.0;
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["speedup"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
}

BENCHMARK(BM_RaceNight)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tikkel
