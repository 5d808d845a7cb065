// One frame of a night match, headless as the tests and simulations run it: the night is started as a
// player would (the side chosen, the booster shop closed), then each iteration is one 60 fps frame of
// the running countdown with every system the game adds (physics, path-finding, input, UI events,
// audio, headless rendering that draws only for screenshots). Instruction counts, steadier than times on
// a busy machine: valgrind --tool=callgrind night_bench --benchmark_repetitions=1
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS
#endif

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/DarknessLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Random.h"
#include "scenes/GameSystems.h"

namespace tikkel {
namespace {

constexpr char kStartTheNight[] = R"([
    {"until": {"ui": "MainUI/GamePlayMenu"}, "timeout": 10},
    {"tap": "btnChooseTikkel"},
    {"until": {"ui": "Popup/ShopBoosterPopup"}, "timeout": 10},
    {"tap": "closeButton"},
    {"wait": 4}
])";

enum class Drawing { None, Software, SoftwareWithoutDarkness };

// Drawn frames go to the software renderer at 1280 × 720, as a window without a GPU draws them;
// without the darkness layer shows what the night's darkness and lights cost.
void NightFrames(benchmark::State& state, Drawing drawing) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tikkel-night-bench";
    std::filesystem::remove_all(data);
    setenv("TIKKEL_OFFLINE", "1", 1);
    setenv("TIKKEL_DEVICE_ID", "bench-device", 1);
    FileSystem::SetDataDirectory(data);
    Random::Seed(7);
    SdlRuntime sdl(true);
    Engine engine(EngineConfig{.headless = true});
    RegisterGameScenesAndSteps(engine);
    std::string error;
    auto runner = ScriptRunner::FromJson(kStartTheNight, error);
    if (!runner) return state.SkipWithError(error.c_str());
    const ScriptRunner* script = AddGameSystems(engine, std::move(runner));
    RenderSystem* render = engine.AddSystem(RenderSystem::CreateHeadless(1280, 720));
    if (!render) return state.SkipWithError("no headless renderer");
    render->SetDrawOnlyForCaptures(drawing == Drawing::None);
    SceneManager::LoadSceneAsync("GamePlayMenu");
    while (!script->finished() && !engine.quitRequested()) engine.StepHeadless();
    if (script->failed()) return state.SkipWithError(script->failure().c_str());
    if (drawing == Drawing::SoftwareWithoutDarkness)
        for (DarknessLayer* darkness : engine.FindObjectsOfType<DarknessLayer>()) darkness->SetEnabled(false);
    // Under callgrind the counts cover only the frames of the running night.
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) engine.StepHeadless();
    CALLGRIND_DUMP_STATS;
}

void BM_NightFrame(benchmark::State& state) {
    NightFrames(state, Drawing::None);
}
void BM_NightFrameDrawn(benchmark::State& state) {
    NightFrames(state, Drawing::Software);
}
void BM_NightFrameDrawnWithoutDarkness(benchmark::State& state) {
    NightFrames(state, Drawing::SoftwareWithoutDarkness);
}

// Drawn: 300 frames, 5 s of the night.
BENCHMARK(BM_NightFrameDrawn)
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NightFrameDrawnWithoutDarkness)
    ->Iterations(300)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
// 1 500 frames: 25 s of the 45 s countdown, so every iteration is a frame of the running night.
BENCHMARK(BM_NightFrame)
    ->Iterations(1500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tikkel
