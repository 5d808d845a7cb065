// Costs of the tween system and the UI toolkit: tweens advanced per frame, a frame of a 200-element
// canvas (layout, painting and drawing on the software renderer at 1280×720), and one pointer hit test.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRaycaster.h"

namespace tikkel {
namespace {

// The tweens keep references into `values`, so the vector gets its full size first and is not
// resized afterwards. Endless yoyo loops keep the load constant, since no tween finishes however
// many frames are timed.
void BM_TweenUpdate(benchmark::State& state) {
    Engine engine;
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& v : values)
        tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) engine.StepHeadless();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // An inverted rate is seconds per tween, not a number already in nanoseconds: 1000 tweens
    // stepped in 20 µs give 2e-8, which the console prints as 20n.
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 150 panels and 50 labels in a grid, half of them moving.
Canvas& BuildCanvas() {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    for (int i = 0; i < 150; ++i) {
        Image& panel =
            UiFactory::CreatePanel("Panel", canvas.gameObject(), {110, 90}, Color::FromHex(0x2c2454), 12);
        // Fifteen columns to a row: panel 17 is column 2 of row 1, at x = -900 + 240 = -660 and y
        // = 480 - 100 = 380.
        panel.rectTransform().SetAnchoredPosition({-900.0f + (i % 15) * 120.0f, 480.0f - (i / 15) * 100.0f});
        // Odd indices only, so 75 of the 150 panels swing for as long as the benchmark runs.
        if (i % 2) tween::Scale(panel.transform(), 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 50; ++i) {
        Text& text = UiFactory::CreateText("Label", canvas.gameObject(), {180, 36},
                                           i % 2 ? "任务完成" : "Coins 1250", 28);
        // Ten columns to a row: the last label, 49, lands at x = 820, y = -476, below the panels.
        text.rectTransform().SetAnchoredPosition({-800.0f + (i % 10) * 180.0f, -300.0f - (i / 10) * 44.0f});
        text.effect = TextEffect::Outline;
    }
    return canvas;
}

void BM_UiFrame(benchmark::State& state) {
    // Declared before the engine so that it is destroyed after it.
    SdlRuntime sdl(true);
    Engine engine;
    engine.AddSystem(RenderSystem::CreateHeadless(1280, 720));
    BuildCanvas();
    // One untimed frame, so that work done only on the first frame stays out of the measurement.
    engine.StepHeadless();
    for (auto _ : state) engine.StepHeadless();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

void BM_UiLayout(benchmark::State& state) {
    Engine engine;
    Canvas& canvas = BuildCanvas();
    // The engine is not stepped here, so this times repeated layout of a canvas whose tweens stand
    // still.
    for (auto _ : state) canvas.UpdateLayout();
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    Engine engine;
    Canvas& canvas = BuildCanvas();
    canvas.UpdateLayout();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            UiRaycaster::Raycast({static_cast<float>(i % 1920), static_cast<float>(i % 1080)}));
        // 37 shares no factor with 1920 or 1080, so x and y each run through their whole range
        // before repeating. After 52 steps i is 1924, which gives the point (4, 844).
        i += 37;
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tikkel
