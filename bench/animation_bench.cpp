// Cost of the skeletons of a night match: posing and laying out the drawing of a crowd of
// characters and monsters every frame, and reading the character rig.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/system/FileSystem.h"

namespace tikkel {
namespace {

// 20 running Tikkels with mixed skins and 3 walking monsters, stepped and laid out for drawing.
void BM_MatchSkeletonsFrame(benchmark::State& state) {
    Engine engine;
    std::vector<SkeletonAnimation*> animations;
    std::vector<SkeletonRenderer*> renderers;
    const auto add = [&](const char* rig, std::vector<std::string> skins, const char* animation) {
        GameObject* o = engine.CreateGameObject(rig);
        auto* a = o->AddComponent<SkeletonAnimation>();
        a->LoadSkeletonData(rig);
        if (!skins.empty()) a->MixSkins(skins);
        a->state()->SetAnimation(0, animation, true);
        animations.push_back(a);
        renderers.push_back(o->AddComponent<SkeletonRenderer>());
    };
    for (int i = 0; i < 20; ++i)
        add("rigs/tikkel.json", {"Char/B" + std::to_string(i), "Item/item1_" + std::to_string(i % 6)},
            i % 2 ? "run_item" : "run");
    for (const char* rig : {"rigs/plushor.json", "rigs/spindla.json", "rigs/cratto.json"})
        add(rig, {}, "walk");
    size_t quads = 0;
    for (auto _ : state) {
        for (SkeletonAnimation* a : animations) a->Step(1.0f / 60.0f);
        for (const SkeletonRenderer* r : renderers) quads += r->BuildQuads(r->CurrentPose()).size();
    }
    benchmark::DoNotOptimize(quads);
}
BENCHMARK(BM_MatchSkeletonsFrame);

void BM_ReadTikkelRig(benchmark::State& state) {
    const auto text = FileSystem::ReadAsset("rigs/tikkel.json");
    for (auto _ : state) {
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(SkeletonJson::Read(*text, "rigs/tikkel.json", errors));
    }
}
BENCHMARK(BM_ReadTikkelRig)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tikkel
