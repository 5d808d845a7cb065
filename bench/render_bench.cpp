// Frame costs of drawing: 2 000 sprites and 200 UI-like panels and texts at 1280×720, on the
// software renderer off-screen and, where a display or GPU is available, the accelerated one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

namespace tikkel {
namespace {

constexpr int kSprites = 2000;
constexpr int kPanels = 150;
constexpr int kTexts = 50;

// Screen-space panels and labels submitted every frame, as a canvas would.
class FakeCanvas : public Renderer {
public:
    void SubmitAt(RenderContext& context, const Pose&, const DrawOverride&) const override {
        for (int i = 0; i < kPanels; ++i) {
            // 150 panels fill 10 rows of 15. The last, i = 149, spans x 1180 to 1258 and y 634 to
            // 694, just inside the 1280 × 720 frame; an eleventh row would run off the bottom.
            const Rect panel{static_cast<float>(i % 15) * 84.0f + 4, static_cast<float>(i / 15) * 70.0f + 4,
                             78, 60};
            context.drawList.FillRect({1000, i}, panel, Color::FromHex(0x2c2454, 0.85f), 12);
        }
        TextStyle style;
        style.fontSize = 22;
        style.effect = TextEffect::Outline;
        // Ten labels a row in five rows of 24: the last ends exactly at x 1280 and y 720.
        // Alternating the strings puts both Chinese and Latin glyphs in the same frame.
        for (int i = 0; i < kTexts; ++i)
            context.text.Draw(
                context.drawList, {1001, i}, i % 2 ? "任务完成" : "Coins 1250", style,
                {static_cast<float>(i % 10) * 128.0f, 600.0f + static_cast<float>(i / 10) * 24.0f, 128, 24});
    }
};

void BuildScene() {
    auto* camera = CreateGameObject("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    for (int i = 0; i < kSprites; ++i) {
        GameObject* o = CreateGameObject("Sprite");
        // fmod scatters the sprites without a random generator, so each run draws the same scene.
        // For i = 30, x is 21.93 wrapped to 2.93, less 9.5, giving -6.57; y is 11.31 wrapped to
        // 0.91, less 5.2, giving -4.29.
        o->transform().SetPosition(
            {std::fmod(i * 0.731f, 19.0f) - 9.5f, std::fmod(i * 0.377f, 10.4f) - 5.2f});
        if (i % 10 == 0) o->transform().SetRotation(static_cast<float>(i % 360));
        auto* sprite = o->AddComponent<SpriteRenderer>();
        // Sprites that share a sortingOrder are 7 apart in i, so the image changes within one
        // order too: i = 0, 7, 14, 21 gives coin, tikkel, tikkel, coin.
        sprite->sprite = i % 3 == 0 ? "art/dev/coin.svg" : "art/dev/tikkel.svg";
        sprite->size = {0.5f, 0.56f};
        sprite->flipX = i % 2 == 0;
        sprite->sortingOrder = i % 7;
    }
    CreateGameObject("Canvas")->AddComponent<FakeCanvas>();
}

void RunFrames(benchmark::State& state, Engine& engine, RenderSystem& render) {
    BuildScene();
    engine.StepHeadless();  // rasterise images and texts once
    for (auto _ : state) engine.StepHeadless();
    // Read after the loop, so it is the count of the last frame and not a total.
    state.counters["draws"] = static_cast<double>(render.lastDrawCount());
}

void BM_FrameSoftware(benchmark::State& state) {
    // Declared before the engine so that it is destroyed after it, and the render system goes
    // while SDL is still up.
    SdlRuntime sdl(true);
    Engine engine;
    RenderSystem* render = engine.AddSystem(RenderSystem::CreateHeadless(1280, 720));
    if (!render) return state.SkipWithError("no software renderer");
    RunFrames(state, engine, *render);
}
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);

// The accelerated renderer needs a window: on the desktop's display, else SDL's off-screen EGL
// driver. Skipped when neither gives an accelerated renderer.
void BM_FrameAccelerated(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    // Must come before SdlRuntime, as SDL picks its video driver when video starts. An empty
    // DISPLAY counts as none.
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlRuntime sdl(false);
    if (!sdl.ok()) return state.SkipWithError("no video driver");
    Engine engine;
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    // A trial renderer, made just to learn whether acceleration is available and to get its name
    // for the label.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        return state.SkipWithError("no accelerated renderer here");
    }
    // An SDL window holds one renderer at a time, so the trial one has to go before the device is
    // created for the same window.
    SDL_DestroyRenderer(renderer);
    std::string error;
    auto device = RenderDevice::CreateForWindow(window, false, error);
    if (!device) return state.SkipWithError(error.c_str());
    RenderSystem* render = engine.AddSystem(std::make_unique<RenderSystem>(std::move(device)));
    state.SetLabel(info.name);
    RunFrames(state, engine, *render);
}
BENCHMARK(BM_FrameAccelerated)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tikkel
