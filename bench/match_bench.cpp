// The night match's level preparation on the largest night level, as the level does it when it starts:
// scanning the path-finding grid from the wall and cabinet colliders, and sampling the free cells through
// the physics world; then drawing a roaming destination from them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/PhysicsSystem.h"
#include "match/LevelController.h"
#include "match/MatchLayers.h"
#include "match/build/LevelBuilder.h"
#include "match/level/LevelLoader.h"

namespace {

using namespace tikkel;

// The largest level built into a running engine with physics.
struct BuiltLevel {
    Engine engine;
    LevelController* level = nullptr;
    std::string name;

    explicit BuiltLevel(benchmark::State& state) {
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        std::optional<LevelDescription> largest;
        for (const std::string& resource : LevelLoader::NightLevelResources()) {
            std::string error;
            auto candidate = LevelLoader::LoadResource(resource, error);
            if (candidate &&
                (!largest || candidate->width * candidate->height > largest->width * largest->height))
                largest = std::move(candidate);
        }
        if (!largest) {
            state.SkipWithError("no night level loads");
            return;
        }
        GameObject* root = CreateGameObject("Level");
        LevelBuilder::Build(*largest, *root);
        engine.StepHeadless();
        level = root->GetComponent<LevelController>();
        name = largest->source.substr(largest->source.rfind('/') + 1);
        state.SetLabel(name);
    }
};

void BM_GridScan(benchmark::State& state) {
    BuiltLevel built(state);
    if (!built.level) return;
    for (auto _ : state) {
        GridGraph graph(built.level->gridWidth, built.level->gridDepth, 1.0f, {});
        graph.Scan(MatchLayers::kWallMask | MatchLayers::kCabinetMask);
        benchmark::DoNotOptimize(graph.IsWalkable({0, 0}));
    }
    state.counters["nodes"] = static_cast<double>(built.level->gridWidth * built.level->gridDepth);
}
BENCHMARK(BM_GridScan)->Unit(benchmark::kMillisecond);

void BM_FreeCellSampling(benchmark::State& state) {
    BuiltLevel built(state);
    if (!built.level) return;
    for (auto _ : state) {
        built.level->GridCheck();
        benchmark::DoNotOptimize(built.level->listPosGrid.data());
    }
    state.counters["cells"] = static_cast<double>(built.level->listPosGrid.size());
}
BENCHMARK(BM_FreeCellSampling)->Unit(benchmark::kMillisecond);

void BM_RoamingDestination(benchmark::State& state) {
    BuiltLevel built(state);
    if (!built.level) return;
    for (auto _ : state) benchmark::DoNotOptimize(built.level->GetPosRoamingGrid());
}
BENCHMARK(BM_RoamingDestination);

}  // namespace
