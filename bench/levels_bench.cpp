// Level preparation on the largest night level: reading the map, sampling the free cells (the
// roaming and key grid, rebuilt every time a level starts) and drawing the ten key positions.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/system/Random.h"
#include "match/level/LevelGrid.h"
#include "match/level/LevelLoader.h"
#include "match/level/SpacedPositions.h"

namespace {

using namespace tikkel;

// The level with the most nodes.
std::string LargestLevel() {
    std::string best;
    // Starting at zero with a strict comparison, the first of several equally large levels wins:
    // after an 80 × 60 map, a 60 × 80 one doesn't replace it.
    int bestArea = 0;
    for (const std::string& resource : LevelLoader::NightLevelResources()) {
        // A level that fails to load is passed over and its message dropped; if none loads, the
        // returned name stays empty.
        std::string error;
        if (const auto level = LevelLoader::LoadResource(resource, error);
            level && level->width * level->height > bestArea) {
            bestArea = level->width * level->height;
            best = resource;
        }
    }
    return best;
}

// Returns nothing after marking the benchmark as skipped, so a caller must leave before touching
// the level.
std::optional<LevelDescription> LoadLargest(benchmark::State& state) {
    std::string error;
    auto level = LevelLoader::LoadResource(LargestLevel(), error);
    if (!level)
        state.SkipWithError(error.c_str());
    else
        state.SetLabel(level->source.substr(level->source.rfind('/') + 1));
    return level;
}

void BM_LoadLevel(benchmark::State& state) {
    // Found before the loop, because the search reads all the night levels and would swamp the one
    // load being timed.
    const std::string resource = LargestLevel();
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(LevelLoader::LoadResource(resource, error));
    }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

void BM_FreeCells(benchmark::State& state) {
    const auto level = LoadLargest(state);
    if (!level) return;
    // Overwritten on each pass, so the counter shows the cells of one sampling and not a sum over
    // iterations.
    size_t cells = 0;
    for (auto _ : state) {
        const std::vector<Vector2> free = LevelGrid::FreeCells(*level);
        cells = free.size();
        benchmark::DoNotOptimize(free.data());
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["walls"] = static_cast<double>(level->walls.size());
}
BENCHMARK(BM_FreeCells)->Unit(benchmark::kMicrosecond);

void BM_KeyPositions(benchmark::State& state) {
    const auto level = LoadLargest(state);
    if (!level) return;
    const std::vector<Vector2> cells = LevelGrid::FreeCells(*level);
    // Seeded once, outside the loop, so the iterations carry on through the random sequence
    // instead of restarting it each time.
    Random::Seed(7);
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(SpacedPositions::DrawKeys(cells, level->start.position, error));
    }
}
BENCHMARK(BM_KeyPositions)->Unit(benchmark::kMicrosecond);

}  // namespace
