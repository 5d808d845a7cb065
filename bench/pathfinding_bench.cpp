// Grid path queries on the dao benchmark maps, by plain A* and by jump points: the median time of one
// query, as pathbench measures it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "MovingAiFiles.h"
#include "engine/pathfinding/GridSearch.h"

namespace {

using namespace tikkel;

// One iteration runs the whole scenario, so the time the library reports covers its queries
// together; the cost of a single one is in median_us.
void BM_DaoQueries(benchmark::State& state, const std::string& mapName, GridSearch::Method method) {
    const std::string scenarioPath =
        std::string(TIKKEL_SHARED_TESTDATA_DIR) + "/movingai/dao/" + mapName + ".map.scen";
    MovingAiScenario scenario;
    MovingAiMap map;
    std::string error;
    // The scenario has to be read first, because its mapName locates the map file. The || stops at
    // the first failure, so error describes that one.
    if (!ReadMovingAiScenario(scenarioPath, scenario, error) ||
        !ReadMovingAiMap(MapPathBeside(scenarioPath, scenario.mapName), map, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Built once and reused, so setting up the grid isn't part of the samples.
    GridSearch search(map.width, map.height, map.walkable);
    search.SetMethod(method);
    std::vector<double> micros;
    for (auto _ : state) {
        for (const MovingAiQuery& q : scenario.queries) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(search.FindCost(q.start, q.goal));
            // The elapsed time is computed before push_back runs, so growing the vector stays out
            // of the sample. Samples pile up over iterations: 100 queries in 5 iterations give
            // 500.
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    // Puts the middle sample in its place without a full sort: of 500 samples that is index 250,
    // the upper of the two middle ones. The counter below has to be read after this step.
    std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2),
                     micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["queries"] = static_cast<double>(scenario.queries.size());
}

// Each map is registered once per search method, so its two medians come from the same queries.
BENCHMARK_CAPTURE(BM_DaoQueries, arena_astar, std::string("arena"), GridSearch::Method::AStar)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaoQueries, arena_jps, std::string("arena"), GridSearch::Method::JumpPoint)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaoQueries, den312d_astar, std::string("den312d"), GridSearch::Method::AStar)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaoQueries, den312d_jps, std::string("den312d"), GridSearch::Method::JumpPoint)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaoQueries, den901d_astar, std::string("den901d"), GridSearch::Method::AStar)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaoQueries, den901d_jps, std::string("den901d"), GridSearch::Method::JumpPoint)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaoQueries, ost003d_astar, std::string("ost003d"), GridSearch::Method::AStar)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DaoQueries, ost003d_jps, std::string("ost003d"), GridSearch::Method::JumpPoint)
    ->Unit(benchmark::kMillisecond);

}  // namespace
