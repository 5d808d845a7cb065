// The race night's crowd, headless on one core: three monsters hunting and fifteen tikkels on the
// largest race map. One iteration is one 60 Hz frame of the running night (the actors' logic, the
// path-finding requests, the physics steps due and their contacts), next to the physics step alone on
// the same world.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/GameData.h"
#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Random.h"
#include "framework/pooling/PoolingManager.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/MatchLayers.h"
#include "match/build/LevelBuilder.h"
#include "match/build/MatchPrefabs.h"
#include "match/ui/CameraController.h"
#include "match/ui/GamePlayMenu.h"

namespace tikkel {
namespace {

// A race night started as the match scene starts it, its actors spawned and two seconds under way.
struct RaceNight {
    Engine engine{EngineConfig{.headless = true}};
    PhysicsSystem* physics = nullptr;

    explicit RaceNight(benchmark::State& state) {
        const auto data = std::filesystem::temp_directory_path() / "tikkel-monsters-bench";
        std::filesystem::remove_all(data);
        FileSystem::SetDataDirectory(data);
        Random::Seed(7);
        physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
        engine.AddSystem(std::make_unique<PathfindingSystem>());
        MatchLayers::Define();
        LevelBuilder::RegisterNightLevels();
        CreateGameObject("GameData")->AddComponent<GameData>()->SetCurrentNight(ModeGameType::Night4);
        GameObject* rig = CreateGameObject("CameraController");
        rig->AddComponent<Camera>()->orthographicSize = 8.5f;
        rig->AddComponent<CameraController2D>();
        rig->AddComponent<CameraController>();
        MatchPrefabs::ConfigurePool(*CreateGameObject("PoolingManager")->AddComponent<PoolingManager>());
        CreateGameObject("GamePlayMenu")->AddComponent<GamePlayMenu>();
        CreateGameObject("GameController")->AddComponent<GameController>()->typeCharacter =
            TypeCharacter::Tikkel;
        Frames(0.1);
        if (!LevelController::Exists()) {
            state.SkipWithError("no race level");
            return;
        }
        LevelController& level = LevelController::Instance();
        if (level.listCharacter.empty()) level.LoadAllDataMap();
        GameController::Instance().startGame = true;
        Frames(2.0);
        state.counters["monsters"] = static_cast<double>(level.listMonster.size());
        state.counters["characters"] = static_cast<double>(level.listCharacter.size());
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) engine.StepHeadless();
    }
};

void BM_RaceNightFrame(benchmark::State& state) {
    RaceNight night(state);
    for (auto _ : state) night.engine.StepHeadless();
}
BENCHMARK(BM_RaceNightFrame)
    ->Iterations(1200)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_RaceNightPhysicsStep(benchmark::State& state) {
    RaceNight night(state);
    for (auto _ : state) night.physics->Simulate(Time::fixedDeltaTime());
}
BENCHMARK(BM_RaceNightPhysicsStep)
    ->Iterations(1200)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tikkel
